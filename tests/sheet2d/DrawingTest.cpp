/*
 * Builds small designs, converts each to a 2D sheet and checks the recorded drawing. A design is
 * put together by name: bodies go into sets, parts and callouts, instances refer to those, and a
 * sheet lists the names it shows. Each primitive is reported with an owner, made of names on the
 * path that led to it. RowsOf takes the place of a primitive in drawing order, not the id of an
 * entity.
 */
#include "Sheet.h"

namespace sheet_test {
namespace {

using support::Primitive;

TEST(Drawing, EachKindOfBodyBecomesItsPrimitives)
{
    source::Design design;
    design.AddColor("red", {255, 0, 0});
    // The two triangles name the ends of their common edge by different indices.
    design.AddMesh("mesh",
                   source::PolygonShape({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}, {4, 3, 0}, {0, 3, 0}},
                                        {{0, 1, 2}, {3, 4, 5}}));
    // Arcs, broken lines, null pieces and empty polylines yield nothing. The ray runs from its
    // origin by its direction, (5,5) to (7,5), and the first line loses its depth and its
    // fractions, toward zero.
    design.AddCurve("curve")
        .Line({1.9, -1.9, 5}, {3, 4, 0})
        .Arc()
        .BrokenLine()
        .Piece(nullptr)
        .Polyline({})
        .Ray({5, 5, 0}, {2, 0, 0})
        .Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})
        .WithStyle("red")
        .Named("Outline");
    design.AddPoint("point", {7, 8, 0});
    design.AddPointCloud("cloud", {{1, 2, 0}, {3, 4, 0}});
    design.AddPointCloud("empty cloud", {});
    design.AddLayer("Walls", 5, {"curve"});
    design.AddLayer("Marks", 2, {"cloud"});
    design.AddLayer("Unused", 9);
    AddPlainSheet(design, {"mesh", "curve", "point", "cloud", "empty cloud", "unknown"});
    Sheet const sheet = Convert(design);

    // The first three calls come before the first entity. Colours read alpha, blue, green, red,
    // and the cloud needs no set_color of its own, as the point left black behind.
    EXPECT_THAT(std::vector(sheet.calls.begin() + 3, sheet.calls.end()),
                ElementsAre("set_db_id 1 0", "polytriangle [(0,0) (4,0) (4,3) (0,3)] [] [0 1 2 0 2 3]",
                            "set_db_id 2 0", "set_line_weight 1", "set_color ff0000ff", "set_layer 5",
                            "polyline [(1,-1) (3,4)]", "polyline [(5,5) (7,5)]",
                            "polyline [(0,0) (1,0) (1,1)]", "set_db_id 3 0", "set_color ff000000",
                            "dot (7,8)", "set_db_id 4 0", "set_layer 2", "dot (1,2)", "dot (3,4)"));
    EXPECT_THAT(sheet.RowsOf(1),
                ElementsAre("General/Name=Outline", "General/Layer=Walls", "General/Appearance=255, 0, 0"));
    EXPECT_THAT(sheet.RowsOf(4), ElementsAre("General/Name=", "General/Appearance=0, 0, 0"));
    // The empty cloud draws nothing but still takes id 5 and a row.
    EXPECT_THAT(sheet.properties.Rows(5), ElementsAre(testing::Field(&support::PropertyRow::name, "Name")));
    EXPECT_EQ(sheet.metadata["layers"],
              R"({"2": {"name": "Marks"}, "5": {"name": "Walls"}, "9": {"name": "Unused"}})"_json);
}

TEST(Drawing, TransformsAccumulateAndOnlyABodyIsScaledToTheSheetsUnit)
{
    source::Design design;
    design.AddCurve("curve").Line({0, 0, 0}, {2, 0, 0}).Moved({1, 0, 0}).InUnit(UnitTypeEnum::Meter);
    design.AddSet("set", {"curve"}).Scaled(-1, 1, 1).Moved({0, 5, 0}).InUnit(UnitTypeEnum::Centimeter);
    design.AddFile("file", {design.AddPart("part", {"set"})});
    design.AddInstance("left", "file");
    design.AddInstance("right", "file").Scaled(2, 2, 1).Moved({10, 0, 0}).InUnit(UnitTypeEnum::Meter);
    AddPlainSheet(design, {"left", "right"});
    Sheet const sheet = Convert(design);

    // On the right the line's start is at 1 m, which becomes 1000, then -1000 by the set's mirror,
    // -2000 by the instance's scale and 8000 after its move of 10 m. The set's move of 5 cm gives
    // 50, doubled to 100.
    EXPECT_THAT(sheet.Shapes(),
                ElementsAre(Points{{-1000, 50}, {-3000, 50}}, Points{{8000, 100}, {4000, 100}}));
    EXPECT_THAT(sheet.Owners(), ElementsAre("left,set,curve", "right,set,curve"));
}

TEST(Drawing, GoesByPriorityAndThenByTheWalk)
{
    source::Design design;
    design.AddPoint("a", {}).WithPriority(3);
    design.AddPoint("b", {}).WithPriority(-5);
    design.AddPoint("c", {}).WithPriority(3);
    design.AddPoint("d", {}).WithPriority(0);
    AddPlainSheet(design, {"c", "a", "d", "b"});

    // Low priorities are drawn first. Equal ones keep the order in which the sheet lists them, c
    // before a, not the order in which they were made.
    EXPECT_THAT(Convert(design).Owners(), ElementsAre("b", "d", "c", "a"));
}

TEST(Drawing, SegmentsAndCalloutsMetAgainGoAboveWhatCameBefore)
{
    source::Design design;
    // A segment holds the end of its elements and a priority: element 0 has priority 2, element 1
    // priority 5.
    design.AddPointCloud("merged", {{}, {}}).With(Segments{{{1, 2}, {2, 5}}});
    design.AddCallout("note", {design.AddCalloutElement("text", {design.AddCurve("stroke").Line({}, {})})})
        .WithPriority(3);
    design.AddPoint("plain", {}).WithPriority(1);
    design.AddPart("symbol", {"merged", "note", "plain"});
    design.AddPoint("cover", {}).WithPriority(10);
    AddPlainSheet(design,
                  {design.AddInstance("1st", "symbol"), "cover", design.AddInstance("2nd", "symbol")});

    // The second symbol's segments and callout go above the cover, though its priority of 10 is
    // higher, and keep their order 2, 3, 5 among themselves. The plain point still goes by its
    // priority alone.
    EXPECT_THAT(Convert(design).Owners(),
                ElementsAre("1st,plain", "2nd,plain", "1st,merged,0", "1st,note", "1st,merged,1", "cover",
                            "2nd,merged,0", "2nd,note", "2nd,merged,1"));
}

TEST(Drawing, EachSegmentIsAnEntityWithItsOwnElements)
{
    source::Design design;
    QMX::UTF8String const pipe = design.Properties().SetOf("Pipe", {{"Medium", "Water"}});
    design.AddCurve("curve")
        .Line({0, 0, 0}, {1, 0, 0})
        .Line({1, 0, 0}, {2, 0, 0})
        .Line({2, 0, 0}, {3, 0, 0})
        .With(Segments{{{1, 9}, {3, 0, {pipe}}}});
    // The mesh's second segment is empty, which stands for all of it.
    design.AddMesh("mesh", source::FillShape({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}))
        .With(Segments{{{1, 10}, {1, 11}, {2, 12}}});
    // An empty list of segments draws nothing, unlike a body that has none set.
    design.AddCurve("no segments").Line({}, {}).With(Segments{});
    AddPlainSheet(design, {"curve", "mesh", "no segments"});
    Sheet const sheet = Convert(design);

    // The curve's segment of elements 1 and 2 has priority 0 and comes before element 0 with 9.
    // The number in an owner agrees with the segment's first element, so the mesh's second and
    // third both show 1.
    EXPECT_THAT(sheet.Owners(), ElementsAre("curve,1", "curve,1", "curve,0", "mesh,0", "mesh,1", "mesh,1"));
    EXPECT_THAT(sheet.Shapes(),
                ElementsAre(Points{{1, 0}, {2, 0}}, Points{{2, 0}, {3, 0}}, Points{{0, 0}, {1, 0}},
                            Points{{0, 0}, {4, 0}, {4, 3}}, Points{{0, 0}, {4, 0}, {4, 3}, {0, 3}},
                            Points{{0, 0}, {4, 3}, {0, 3}}));
    EXPECT_THAT(sheet.RowsOf(0),
                ElementsAre("General/Name=", "General/Appearance=0, 0, 0", "Pipe/Medium=Water"));
    EXPECT_THAT(sheet.RowsOf(2), ElementsAre("General/Name=", "General/Appearance=0, 0, 0"));
}

TEST(Drawing, ACalloutIsOneEntityAndOnlyItsBodiesHaveTransforms)
{
    source::Design design;
    design.AddColor("blue", {0, 0, 255});
    design.AddColor("green", {0, 255, 0});
    design.AddCurve("leader").Line({0, 0, 0}, {1, 1, 0}).Moved({10, 0, 0}).WithStyle("blue");
    design.AddMesh("arrow", source::FillShape({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}));
    design.AddCalloutElement("element", {"leader", design.AddPoint("dot", {}), "arrow"})
        .Moved({500, 0, 0})
        .WithStyle("green");
    design.AddCallout("callout", {"element"}).Moved({700, 0, 0}).Named("Note");
    design.AddLayer("Notes", 3, {"callout"});
    design.AddLayer("Leaders", 4, {"leader"});
    AddPlainSheet(design, {design.AddSet("set", {"callout"}).Moved({0, 100, 0})});
    Sheet const sheet = Convert(design);

    // Only the moves of the leader and of the set count, 10 and 100; the 500 of the element and
    // the 700 of the callout do not. The point in the element draws nothing.
    EXPECT_THAT(sheet.Shapes(),
                ElementsAre(Points{{10, 100}, {11, 101}}, Points{{0, 100}, {2, 100}, {0, 102}}));
    EXPECT_THAT(sheet.Owners(), ElementsAre("set,callout", "set,callout"));
    EXPECT_THAT(sheet.Each(&Primitive::color), ElementsAre(0xFFFF0000, 0xFF00FF00));
    EXPECT_THAT(sheet.Each(&Primitive::layer), ElementsAre(4, 4));
    EXPECT_THAT(sheet.RowsOf(0), ElementsAre("General/Name=Note", "General/Layer=Notes"));
}

TEST(Drawing, ColoursFollowTheNetStylesAndWhiteIsDrawnBlack)
{
    source::Design design;
    design.AddColor("own", {128, 64, 1});
    design.AddColor("instance", {0, 0, 2});
    design.AddColor("inner", {0, 0, 3});
    design.AddColor("outer", {0, 0, 4});
    design.AddColor("sheet style", {0, 0, 5});
    design.AddColor("white", {255, 255, 255});
    design.AddPart("part", {design.AddPoint("dot", {}).WithStyle("own").WithStyle("white")});
    design.AddAssembly("group", {design.AddInstance("overridden", "part").WithStyle("instance")})
        .WithStyleOverride({"overridden"}, {"inner"});
    AddPlainSheet(design, {design.AddInstance("plain", "part"),
                           design.AddInstance("styled", "part").WithStyle("instance"), "group",
                           design.AddPoint("bare", {}), design.AddPoint("pale", {}).WithStyle("white"),
                           design.AddPoint("lost", {}).WithStyle("unknown")})
        .WithStyleOverride({"overridden"}, {"outer"})
        .WithStyle("sheet style");
    Sheet const sheet = Convert(design);

    // The first style of the body counts, unless its instance has one, and the group's override
    // beats both that and the sheet's. The sheet's style serves the point without any, but not the
    // one whose style is unknown, which is black.
    EXPECT_THAT(sheet.Each(&Primitive::color),
                ElementsAre(0xFF014080, 0xFF020000, 0xFF030000, 0xFF050000, 0xFF000000, 0xFF000000));
    EXPECT_THAT(sheet.RowsOf(4), testing::Contains("General/Appearance=0, 0, 0"));
}

} // namespace
} // namespace sheet_test
