/*
 * Gives the package tests a package that is open from the start, with short ways to write
 * geometry, place it and read the result back. Geometry is written under a name, and Place()
 * refers to it by that name in the instance tree. Read() then closes the package and parses its
 * folder into a Scene. Closing writes the tree and gives up its root, so nodes must be placed
 * before, and Close() or Read() may be called just once.
 */
#pragma once

#include "package/Package.h"
#include "package/SimpleMaterial.h"
#include "support/Files.h"
#include "support/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace zantrell::nimbrel::package {

using nlohmann::json;
using support::Scene;
using support::SceneGeometry;
using support::SceneNode;
using support::Triangle;
using support::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Triangle kTriangle{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};

// Near is instantiated for the bare type of the checked value, so one matcher serves both Vec3 and
// Triangle.
MATCHER_P(IsNear, expected, "")
{
    return support::Near<std::remove_cvref_t<decltype(arg)>>(arg, expected);
}

/// The matrix is given column by column.
inline IAffineTransform::Owner MakeTransform(std::array<float, 9> const& columns,
                                             Vector3<double> translation = {})
{
    core::math::Matrix3<float> matrix;
    matrix.SetValue(columns.data());
    return IAffineTransform::create(matrix, translation, core::math::Vector<float>::GetResabs());
}

/// An open package in a folder of its own, with an instance tree.
struct TestPackage {
    explicit TestPackage(std::string const& fileName = "model.ifc") : package(folder / fileName)
    {
        EXPECT_TRUE(package.openForWrite(true, Package::CompressionLevel::Default));
    }

    void WritePositions(std::vector<Vec3> const& positions)
    {
        for (auto const& [x, y, z] : positions)
            geometry.writeVertexPosition(x, y, z);
    }

    bool WriteTriangle(std::string const& name, Triangle const& corners = kTriangle, bool withUVs = false)
    {
        geometry.beginMeshDouble(name, 3, 3, false, withUVs, false);
        for (auto const& [x, y, z] : corners) {
            geometry.writeVertexPosition(x, y, z);
            // The corner's x and y double as its texture coordinates, which gives (0, 0), (1, 0)
            // and (0, 1) for kTriangle.
            if (withUVs)
                geometry.writeVertexUV(static_cast<float>(x), static_cast<float>(y), 0);
        }
        geometry.writeTriangle(0, 1, 2);
        return geometry.endMesh(box, true);
    }

    InstanceTreeNode& Place(std::string const& name, std::uint32_t material = 0,
                            InstanceTreeNode* parent = nullptr, IAffineTransform const* transform = nullptr)
    {
        // Without a parent the node goes directly under the root. The root is passed to
        // setGeometry in either case.
        InstanceTreeNode& node = *(parent != nullptr ? parent : root.get())->createGeometryNode(transform);
        EXPECT_TRUE(node.setGeometry(name, material, root.get()));
        return node;
    }

    bool Close()
    {
        package.getInstanceTreeWriterStream().writeInstanceTree(*root);
        root.reset();
        return package.close();
    }

    Scene Read()
    {
        EXPECT_TRUE(Close()) << package.getFailedFileName().str();
        return Scene(folder.Path());
    }

    // The order of the members matters: the package takes its path from the folder, and the two
    // streams are references obtained from the package. In reverse, the package is destroyed
    // before its folder.
    support::TempFolder folder;
    Package package;
    GeometryWriterStream& geometry = package.getGeometryWriterStream();
    MaterialWriterStream& materials = package.getMaterialWriterStream();
    InstanceTreeNode::Owner root = InstanceTreeNode::createRoot(nullptr);
    BoundingBox<float> box;
};

} // namespace zantrell::nimbrel::package
