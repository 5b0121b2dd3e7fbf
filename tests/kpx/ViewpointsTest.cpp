/*
 * Checks the viewpoints, override sets and materials that views of a design turn into. The fixture
 * builds a machine with two hidden blocks around a nested unit and turns viewpoint export on; the
 * tests add views to the root file, convert, and compare the scene's extras. Each view that is
 * written gets an override set of its own, so the index of a set follows the order of the views.
 */
#include "SceneFixture.h"

namespace {

using nlohmann::json;

constexpr int kHidden = 1;
constexpr int kVisible = 2;

class Viewpoints : public support::SceneFixture {
protected:
    // The file member is initialized before this body runs and names "machine" ahead of its
    // creation, so the id has to resolve only by the time of Convert().
    Viewpoints()
    {
        options.SetWantExportViewpoint(true);
        design.AddPart("block", {design.AddBox("box")});
        design.AddAssembly("unit", {design.AddInstance("inner", "block").Named("Inner")});
        design.AddAssembly("machine", {design.AddInstance("z", "block").Named("Z").Hidden(),
                                       design.AddInstance("outer", "unit").Named("Outer"),
                                       design.AddInstance("a", "block").Named("A").Hidden()});
    }

    // Throws when the key is missing, so the test without viewpoints reads the extras with a
    // default instead.
    json const& Extra(char const* key) const { return ReadScene().Extras().at(key); }
    json Flag(char const* name, int flags) const { return {{"dbId", Entity(name)}, {"flags", flags}}; }

    source::File& file = design.AddRootFile("file", {"machine"});
};

TEST_F(Viewpoints, AreNamedAndReferToCamerasThatWereWritten)
{
    file.WithCamera(design.AddCamera("first")).WithCamera(design.AddCamera("second"));
    file.WithView(design.AddView("front", {"second", "first"}).Named("Front"));
    // This id belongs to a camera, not a view, so no viewpoint comes of it.
    file.WithView("first");
    file.WithView(design.AddView("lost", {design.AddCamera("unlisted")}).Named("Lost"));
    Convert();

    // Front takes the first camera it lists, "second", which has index 1 in the file. Lost keeps
    // its viewpoint but has no camera entry, because its camera was not added to the file.
    EXPECT_EQ(Extra("viewpoints"), json::parse(R"([
        {"camera": 1, "overrideSet": 0, "renderMode": 0, "primitiveDisplayFlags": 255},
        {"overrideSet": 1, "renderMode": 0, "primitiveDisplayFlags": 255}])"));
    EXPECT_EQ(Extra("viewpointTree")[1]["name"], "Lost");
    EXPECT_EQ(Extra("viewpointTree")[1]["viewpoint"], 1);

    options.SetWantExportViewpoint(false);
    Convert();
    EXPECT_TRUE(ReadScene().Extras().value("viewpoints", json::array()).empty());
}

TEST_F(Viewpoints, HideWhatTheDesignHidesInPathOrderBeforeTheirOwnOverrides)
{
    file.WithView(design.AddView("view")
                      .WithOverride({.path = {"outer"}, .visible = false})
                      .WithOverride({.path = {"z"}, .visible = true})
                      .WithOverride({.path = {"unknown"}, .visible = false})
                      .WithOverride({.path = {"outer", "inner"}, .visible = false}));
    Convert();

    json const& set = Extra("overrideSets")[0];
    EXPECT_EQ(set["defaultFlags"], kVisible);
    // A precedes Z although the machine lists "z" first. Z then appears twice, and its own
    // override comes last. Outer has no entry, as a later override names a path below it; the
    // unknown path is dropped.
    EXPECT_EQ(set["flags"], json::array({Flag("A", kHidden), Flag("Z", kHidden), Flag("Z", kVisible),
                                         Flag("Inner", kHidden)}));
}

TEST_F(Viewpoints, AMaterialOverrideGivesWayOnlyToALaterOneThatHasAMaterial)
{
    design.AddColor("red", {255, 0, 0});
    design.AddColor("blue", {0, 0, 255});
    // The first material id decides the colour, so this means red.
    QMX::ViewOverride const outerInRed{.path = {"outer"}, .materialIds = {"red", "blue"}};
    file.WithView(design.AddView("kept").WithOverride(outerInRed).WithOverride({.path = {"outer", "inner"}}));
    file.WithView(design.AddView("dropped")
                      .WithOverride(outerInRed)
                      .WithOverride({.path = {"outer", "inner"}, .materialIds = {"blue"}}));
    Convert();

    auto const expectOnly = [&](json const& overrides, char const* name, support::Vec4 const& color) {
        // Guards the indexing below; on failure it leaves just this lambda, not the test.
        ASSERT_EQ(overrides.size(), 1U);
        EXPECT_EQ(overrides[0]["dbId"], Entity(name));
        int const material = std::stoi(overrides[0]["material"].get<std::string>());
        EXPECT_EQ(ReadScene().Materials().at(material)->baseColor, color);
    };
    expectOnly(Extra("overrideSets")[0]["materials"], "Outer", {1, 0, 0, 1});
    expectOnly(Extra("overrideSets")[1]["materials"], "Inner", {0, 0, 1, 1});
}

} // namespace
