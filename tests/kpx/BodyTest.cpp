/*
 * Converts single curves, points, point clouds and meshes and checks the geometry, colours, names
 * and nodes that come out. Most tests fill the design, pass the ids to ConvertBodies and then look
 * results up by geometry name, which needs exactly one node for each name. The IFC tests run on
 * the same fixture with another source format, where change keys and materials take part in the
 * naming.
 */
#include "BodyFixture.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Bodies = BodyFixture;

struct IfcBodies : BodyFixture {
    IfcBodies() : BodyFixture(source::Format::Ifc) {}
};

TEST_F(Bodies, ACurveIsAPolylineForEachPieceThatCanBeRead)
{
    design.AddColor("red", {255, 0, 0}).Named("Red");
    design.AddCurve("curve")
        .Line({0, 0, 0}, {1, 0, 0})
        .BrokenLine()
        .Arc()
        .Piece(nullptr)
        .Polyline({})
        .Polyline({{0, 1, 0}, {1, 1, 0}, {1, 2, 0}})
        .Ray({5, 0, 0}, {0, 2, 0})
        .WithStyle("red")
        .Moved({0, 0, 7});
    ConvertBodies({"curve"});

    // The line gives one segment, the polyline two and the ray one, from its origin to origin plus
    // direction: (5, 0, 0) and (0, 2, 0) end at (5, 2, 0). The other four pieces add nothing and
    // do not stop those after them. The move lifts everything to z = 7.
    EXPECT_TRUE(
        Near(Body("curve").Lines(), {Line{Vec3{0, 0, 7}, {1, 0, 7}}, Line{Vec3{0, 1, 7}, {1, 1, 7}},
                                     Line{Vec3{1, 1, 7}, {1, 2, 7}}, Line{Vec3{5, 0, 7}, {5, 2, 7}}}));
    EXPECT_EQ(Geometry("curve").extras["lineWidth"], 1);
    EXPECT_EQ(Material("curve").name, "Red");
    EXPECT_FALSE(Material("curve").doubleSided);
}

TEST_F(Bodies, PointsHaveTheColourOfTheirFirstStyle)
{
    design.AddColor("red", {255, 0, 0});
    design.AddPoint("plain", {1, 2, 3});
    design.AddPoint("unknown style", {1, 2, 3}).WithStyle("missing").WithStyle("red");
    design.AddPointCloud("cloud", {{1, 0, 0}, {0, 2, 0}}).WithStyle("red");
    ConvertBodies({"plain", "unknown style", "cloud"});

    EXPECT_TRUE(Near(Body("plain").Points(), {{1, 2, 3}}));
    EXPECT_THAT(Geometry("plain").colors, IsEmpty());
    // The first style decides even when it cannot be found: the point turns opaque black and the
    // red second style is not tried. A point without a style has no colours at all.
    EXPECT_TRUE(Near(Geometry("unknown style").colors, {{0, 0, 0, 1}}));
    EXPECT_TRUE(Near(Body("cloud").Points(), {{1, 0, 0}, {0, 2, 0}}));
    EXPECT_TRUE(Near(Geometry("cloud").colors, {{1, 0, 0, 1}, {1, 0, 0, 1}}));
    EXPECT_EQ(Geometry("cloud").extras["pointSize"], 3);
}

TEST_F(Bodies, WithNothingToDrawGetNoNodeAndTheOthersAreNamedByKind)
{
    options.SetWantExportViewpoint(true);
    ConvertBodies({design.AddMesh("no polygons", {.positions = {{0, 0, 0}}}),
                   design.AddMesh("no positions", {.positionIndices = {0, 1, 2}}),
                   design.AddCurve("no pieces").Piece(nullptr), design.AddPointCloud("no points", {}),
                   design.AddPoint("hidden", {}).Hidden(), design.AddPoint("net hidden", {}).NetHidden(),
                   design.AddBox("mesh"), design.AddCurve("curve").Line({0, 0, 0}, {1, 0, 0}),
                   design.AddPoint("point", {}), design.AddPointCloud("cloud", {{1, 1, 1}})});

    EXPECT_EQ(Package().Outline(),
              "mesh_name_undefined, curve_name_undefined, point_name_undefined, pointcloud_name_undefined");
}

TEST_F(Bodies, AreLeftWithTheHostOnlyWhenTheyAreNotNeededAgain)
{
    std::string released;
    // The host reports other objects too, so only geometry with a positive answer is noted, in the
    // order of the answers.
    conversion.host.onAnswer = [&](QMX::IObject const& object, bool answer) {
        if (answer && QMX::As<QMX::IGeometry>(&object))
            released += object.Id().Str() + " ";
    };
    ConvertBodies({design.AddMesh("empty", {}), design.AddBox("mesh"), design.AddPoint("point", {}),
                   design.AddCurve("curve").Line({0, 0, 0}, {1, 0, 0}),
                   design.AddPointCloud("cloud", {{1, 1, 1}}),
                   design.AddCurve("axis").Line({0, 0, 0}, {1, 0, 0}).AsIfc("IfcGridAxis")});
    EXPECT_EQ(released, "empty mesh curve cloud ");

    released.clear();
    // The same bodies are converted again, but now another root could need them, so only the empty
    // mesh is given up.
    design.Universe().MarkMultiRoot();
    Convert();
    EXPECT_EQ(released, "empty ");
}

TEST_F(IfcBodies, AChangeKeyNamesTheGeometryOfTheFirstBodyThatHasIt)
{
    ConvertBodies({design.AddBox("first").WithChangeKey("key"), design.AddBox("second").WithChangeKey("key"),
                   design.AddBox("third").WithChangeKey("")});

    // The second body cannot reuse "key" and falls back to its id, as does the third, whose key is
    // empty.
    EXPECT_THAT(GeometryNames(), ElementsAre("key", "second", "third"));
}

TEST_F(IfcBodies, AreNamedAfterTheirMaterialElseTheirStyleElseTheirKind)
{
    design.AddColor("nameless", {1, 2, 3});
    design.AddColor("style", {1, 2, 3}).Named("Red");
    design.AddMaterial("unnamed");
    design.AddMaterial("material").Named("Brick");
    ConvertBodies({design.AddBox("a").WithStyle("style").WithMaterial("unnamed").WithMaterial("material"),
                   design.AddBox("b").WithStyle("nameless").WithStyle("style"), design.AddBox("c")});

    // Entries without a name are passed over: "a" skips "unnamed" and takes Brick before its
    // style, "b" skips "nameless" and takes Red, and "c" has only its kind left.
    EXPECT_EQ(Package().Outline(),
              "IfcShapeRepresentation::Brick, IfcShapeRepresentation::Red, IfcShapeRepresentation::mesh");
}

} // namespace
