// What the tests of the 3D exporter share. A test describes a design, converts it as a host would, and reads
// the result back:
//
//     using Parts = support::SceneFixture;
//
//     TEST_F(Parts, HoldTheirBodies)
//     {
//         design.AddRootFile("file", {design.AddPart("p", {design.AddBox("b").Named("Box")}).Named("Part")});
//         Convert();
//         EXPECT_EQ(Package().Outline(), "Part(Box)");
//         EXPECT_EQ(Db().Value(Entity("Part"), "Component Name"), "Part");
//     }
#pragma once

#include "support/Conversion.h"
#include "support/PropertyReader.h"
#include "support/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace support {

/// Extension data that counts by being there.
inline constexpr std::string_view kSharedEntityMark = "59CBC725-5491-48EF-ADDF-F2011189D6D1";
inline constexpr std::string_view kBoxNodeMark = "59CBC725-5491-48EF-ADDF-F2011189D6D2";

/// A scene and its property database.
struct ScenePackage {
    explicit ScenePackage(std::filesystem::path const& folder) : scene(folder), db(folder / "properties.db")
    {}

    /// These two throw unless exactly one entity has that name. Of its nodes, the outermost is answered.
    PropertyReader::Id Entity(std::string const& name) const;
    SceneNode const& Node(std::string const& name) const;

    /// The names in the tree below the root, without cameras: "Machine(Left(Box, Edge), Right)".
    /// A node that has its parent's entity reads "=", and a hidden one starts with "-".
    std::string Outline() const { return Outline(scene.Root()); }
    std::string Outline(SceneNode const& parent) const;

    Scene scene;
    PropertyReader db;
};

class SceneFixture : public testing::Test {
protected:
    explicit SceneFixture(source::Format format = source::Format::Other) : design(format) {}

    /// Runs the conversion, expects the manifest to have that status, and checks what holds for every scene:
    /// each node but the cameras has an entity, parent and child rows mirror each other and never loop on one
    /// entity, and every listed file exists. It may be called again, with other options. To break the output
    /// on purpose, use `conversion.Run(design)`.
    void Convert(std::string const& status = "success");

    ScenePackage const& Package(int number = 1) const { return packages_.at(number); }
    Manifest const& ReadManifest() const { return conversion.ReadManifest(); }

    // Of the first package.
    Scene const& ReadScene() const { return Package().scene; }
    PropertyReader const& Db() const { return Package().db; }
    PropertyReader::Id Entity(std::string const& name) const { return Package().Entity(name); }
    SceneNode const& Node(std::string const& name) const { return Package().Node(name); }

    /// The codes of the file exceptions that the host was given, in order.
    std::vector<QMX::FileErrorCodeEnum> FileErrors() const;

    source::Design design;
    Conversion conversion;
    QMX::KPXConsumerOptions& options = conversion.options;

private:
    std::map<int, ScenePackage> packages_;
};

class IfcFixture : public SceneFixture {
protected:
    IfcFixture() : SceneFixture(source::Format::Ifc) {}
};

} // namespace support
