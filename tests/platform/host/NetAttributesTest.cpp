/*
 * Checks how visibility and styles are settled for an object reached by a path of ids. Hidden ids,
 * instance settings and overrides keyed by partial paths compete, and the tables of cases fix
 * which one wins. All the cases of a test share one set-up, so a change there can shift several
 * expectations.
 */
#include "host/NetAttributes.h"

#include "source/Design.h"

#include <gtest/gtest.h>

namespace QMX {
namespace {

using namespace NetAttributeUtil;

TEST(NetVisibility, AHiddenIdHidesUnlessAnOverrideEndsThere)
{
    HierarchyAndVisibilityInfos infos;
    infos.SetInvisibleGeometry("ghost");
    infos.SetGSIdToVisibility("set", false);
    infos.SetInsIdToInsInfo("off", {false, "part"});
    infos.SetInsIdToInsInfo("on", {true, "part"});
    infos.SetPathToOverrideVisibility({"a", "off"}, true);
    infos.SetPathToOverrideVisibility({"b", "a", "off"}, false);
    infos.SetPathToOverrideVisibility({"a", "on"}, false);

    struct Case {
        IdSet path;
        bool visible;
    };
    // An override applies where its ids stand next to each other in the path, whatever comes
    // before. So a, off shows the instance below top, but not with between in the middle. The
    // longer b, a, off beats a, off and hides again. An override frees just the id where it ends:
    // ghost stays hidden below a, off.
    for (Case const& c : {Case{{}, true},
                          {{"unknown", "on", "body"}, true},
                          {{"on", "ghost"}, false},
                          {{"set", "body"}, false},
                          {{"off", "body"}, false},
                          {{"top", "a", "off", "body"}, true},
                          {{"a", "between", "off"}, false},
                          {{"a", "off", "ghost"}, false},
                          {{"b", "a", "off"}, false},
                          {{"a", "on", "body"}, false},
                          {{"a"}, true}})
        EXPECT_EQ(ComputeNetVisibility(c.path, infos, true), c.visible) << c.path;
    // With the last argument false even hidden geometry counts as visible.
    EXPECT_TRUE(ComputeNetVisibility({"ghost"}, infos, false));
}

TEST(NetStyles, ComeFromTheFirstPlaceThatHasAny)
{
    source::Design design;
    design.AddBox("plain");
    design.AddBox("painted").WithStyle("body");
    design.AddSet("set").WithStyle("set");
    design.AddPart("part").WithStyle("part");
    design.AddFile("file", {"part"});
    design.AddInstance("bare", "part");
    design.AddInstance("link", "file");
    design.AddInstance("outer", "part").WithStyle("outer");
    design.AddInstance("inner", "part").WithStyle("inner");
    auto const& root = design.AddAssembly("root").WithStyle("root");
    ObjectMap objects;
    // The map holds plain pointers into the design, which therefore has to outlive it.
    for (auto const& object : design.Objects())
        objects.emplace(object->Id(), object.get());

    StyleOverrideMap overrides;
    overrides.Insert({"a"}, {.styleIds = {"short"}});
    overrides.Insert({"a", "outer"}, {.styleIds = {"long"}});
    overrides.Insert({"b"}, {.styleIds = {"first"}});
    // A second override for the same path is refused and the first stays, as the case with the
    // style first shows.
    EXPECT_FALSE(overrides.Insert({"b"}, {.styleIds = {"second"}}));
    // An override without styles must not end the search, so paths that begin with bare go on to
    // the later places.
    overrides.Insert({"bare"}, {});

    using enum NetStylesKind;
    struct Case {
        IdSet path;
        NetStylesKind kind;
        UTF8String style;
    };
    // Overrides come before everything else: the one that starts earliest in the path wins, and of
    // those the longest, so a, outer gives long rather than short. Then comes the first instance
    // with a style, then the body itself, then the component around it. For link that means
    // following the file to its part, and an empty path ends at the root.
    for (Case const& c : {Case{{"inner", "a", "painted"}, Override, "short"},
                          {{"a", "outer", "b"}, Override, "long"},
                          {{"b", "a", "outer"}, Override, "first"},
                          {{"bare", "outer", "inner", "painted"}, Instance, "outer"},
                          {{"bare", "set", "painted"}, Body, "body"},
                          {{"bare", "set", "plain"}, Component, "set"},
                          {{"bare", "unknown"}, Component, "part"},
                          {{"link", "plain"}, Component, "part"},
                          {{}, Component, "root"}}) {
        NetStylesInfo const styles = ComputeNetStyles(&root, c.path, overrides, objects);
        EXPECT_EQ(styles.kind, c.kind) << c.path;
        EXPECT_EQ(styles.styleIds, IdSet{c.style}) << c.path;
    }
    EXPECT_EQ(ComputeNetStyles(nullptr, {"plain"}, overrides, objects).kind, None);
}

} // namespace
} // namespace QMX
