/*
 * Writes meshes, lines and points through the geometry writer of a TestPackage, reads the finished
 * package back as a Scene and compares what a reader would see. The usual path is begin, vertices
 * with their attributes, indices, end, then Place, which puts the geometry on a node, and finally
 * Read. Vertex attributes belong to the position written last. Expected indices often differ from
 * the written ones because unused or unusable vertices are dropped and the rest renumbered.
 */
#include "TestPackage.h"

namespace zantrell::nimbrel::package {
namespace {

using support::Line;
using support::Vec2;
using support::Vec4;

// The returned reference points into the scene, so callers keep the Scene in a variable of its
// own. With no geometry node at all, at(0) throws instead of reading out of bounds.
SceneGeometry const& OnlyGeometry(Scene const& scene)
{
    EXPECT_THAT(scene.GeometryNodes(), SizeIs(1));
    return scene.GeometryNodes().at(0)->geometry.value();
}

TEST(Geometry, AMeshKeepsEveryAttributeOfTheVerticesThatItUses)
{
    TestPackage p;
    // The counts match neither the 4 vertices nor the 1 triangle that follow. They can serve as
    // hints at best: reserving memory for the second would fail.
    p.geometry.beginMeshDouble("mesh", 1, std::numeric_limits<std::size_t>::max(), true, true, false);
    for (float const i : {0.0F, 1.0F, 2.0F, 3.0F}) {
        p.geometry.writeVertexPosition(i, i * i, 0);
        p.geometry.writeVertexNormal(0, 0, i);
        p.geometry.writeVertexUV(i, 0.25F, 0);
        // One vertex alone writes to layer 2 and none to layer 1. All three layers must still come
        // out at full length, with zeros in the gaps.
        if (i == 2)
            p.geometry.writeVertexUV(7, 8, 2);
        p.geometry.writeVertexUVW(1, 2, i, 0);
    }
    // Vertex 0 is not used, so it is dropped and 1, 2, 3 become 0, 1, 2; the triangle is stored as
    // 2, 0, 1. The box leaves vertex 0 out too and therefore starts at (1, 1, 0).
    p.geometry.writeTriangle(3, 1, 2);
    ASSERT_TRUE(p.geometry.endMesh(p.box, true));
    EXPECT_EQ(p.box.getMin(), (Point3<float>{1, 1, 0}));
    EXPECT_EQ(p.box.getMax(), (Point3<float>{3, 9, 0}));
    p.Place("mesh");

    Scene const scene = p.Read();
    SceneGeometry const& mesh = OnlyGeometry(scene);
    EXPECT_THAT(mesh.positions, ElementsAre(Vec3{1, 1, 0}, Vec3{2, 4, 0}, Vec3{3, 9, 0}));
    EXPECT_THAT(mesh.indices, ElementsAre(2, 0, 1));
    // The normals were written with lengths 1, 2 and 3 and come back as unit vectors.
    EXPECT_EQ(mesh.normals, std::vector(3, Vec3{0, 0, 1}));
    EXPECT_THAT(mesh.uvs, ElementsAre(ElementsAre(Vec2{1, 0.25}, Vec2{2, 0.25}, Vec2{3, 0.25}),
                                      std::vector(3, Vec2{}), ElementsAre(Vec2{}, Vec2{7, 8}, Vec2{})));
    EXPECT_THAT(mesh.uvws, ElementsAre(ElementsAre(Vec3{1, 2, 1}, Vec3{1, 2, 2}, Vec3{1, 2, 3})));
}

TEST(Geometry, TopologyFollowsTheVerticesAndKeepsThoseOfItsEdges)
{
    TestPackage p;
    p.geometry.beginMeshDouble("mesh", 4, 3, true, false, false);
    // Vertex 0 belongs to no triangle or edge. Dropping it shifts all the others down by one, and
    // the topology has to follow.
    p.WritePositions({{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    p.geometry.writeTriangle(1, 2, 3);
    p.geometry.beginTopologyFace("top");
    p.geometry.writeTopologyTriangle(1, 2, 3);
    p.geometry.writeTopologyFaceCylinderGeometry(2.5, {1, 2, 3}, {0, 1, 0});
    p.geometry.endTopologyFace();
    p.geometry.beginTopologyEdge("");
    p.geometry.writeTopologyEdgeIndex(1);
    // This fifth vertex arrives while an edge is open and is used by that edge alone. It must
    // survive as vertex 3, so the edge from 1 to 4 reads 0 to 3.
    p.geometry.writeVertexPosition(0, 0, 4);
    p.geometry.writeTopologyEdgeIndex(4);
    p.geometry.writeTopologyEdgeLineGeometry({0, 0, 0}, {0, 0, 1});
    p.geometry.endTopologyEdge();
    ASSERT_TRUE(p.geometry.endMesh(p.box, true));
    p.Place("mesh");

    Scene const scene = p.Read();
    EXPECT_EQ(OnlyGeometry(scene).positions.at(3), (Vec3{0, 0, 4}));
    EXPECT_EQ(OnlyGeometry(scene).topology, json::parse(R"({
        "faces": [{"name": "top", "vertices": [0, 1, 2],
                   "shape": {"type": "cylinder", "point": [1, 2, 3], "direction": [0, 1, 0], "radius": 2.5}}],
        "edges": [{"name": "", "vertices": [0, 3],
                   "shape": {"type": "line", "point": [0, 0, 0], "direction": [0, 0, 1]}}]})"));
}

TEST(Geometry, PolylinesStayApartAndPointsKeepTheirColours)
{
    TestPackage p;
    p.geometry.beginLinesDouble("lines", 5, 5, false, 1.5F);
    p.WritePositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {5, 0, 0}, {6, 0, 0}});
    // Three vertices give two segments and two give one. A segment from vertex 2 to vertex 3 would
    // mean that the polylines had been joined.
    for (auto const& polyline : {std::vector{0U, 1U, 2U}, std::vector{3U, 4U}}) {
        p.geometry.beginPolyline();
        for (std::uint32_t const vertex : polyline)
            p.geometry.writePolylineIndex(vertex);
        p.geometry.endPolyline();
    }
    ASSERT_TRUE(p.geometry.endLines(p.box));
    p.geometry.beginPointsDouble("points", 3, 3, true, 3);
    // The NaN point is dropped together with its colour; if the colour stayed, the last point
    // would take the wrong one.
    for (float const x : {1.0F, kNaN, 2.0F}) {
        p.geometry.writeVertexPosition(x, 0, 0);
        // The blue value of 7 is limited to 1.
        p.geometry.writeVertexColor(0.5F, x / 2, 7, 1);
    }
    ASSERT_TRUE(p.geometry.endPoints(p.box));
    p.Place("lines");
    p.Place("points");

    Scene const scene = p.Read();
    SceneNode const& lines = *scene.GeometryNodes("lines").at(0);
    SceneNode const& points = *scene.GeometryNodes("points").at(0);
    EXPECT_THAT(lines.Lines(), ElementsAre(Line{{{0, 0, 0}, {1, 0, 0}}}, Line{{{1, 0, 0}, {1, 1, 0}}},
                                           Line{{{5, 0, 0}, {6, 0, 0}}}));
    EXPECT_EQ(lines.geometry->extras["lineWidth"], 1.5);
    EXPECT_THAT(points.Points(), ElementsAre(Vec3{1, 0, 0}, Vec3{2, 0, 0}));
    EXPECT_THAT(points.geometry->colors, ElementsAre(Vec4{0.5, 0.5, 1, 1}, Vec4{0.5, 1, 1, 1}));
    EXPECT_EQ(points.geometry->extras["pointSize"], 3);
}

TEST(Geometry, BadNumbersAreMendedOrLeftOut)
{
    TestPackage p;
    // Vertices 0 to 2 are usable, 3 has a NaN and 4 has a coordinate too large for a float. Of the
    // three triangles, just the one that avoids 3 and 4 remains.
    p.geometry.beginMeshDouble("mesh", 5, 9, true, true, false);
    p.geometry.writeVertexPosition(0, 0, 0);
    p.geometry.writeVertexNormal(0, 0, 0);
    p.geometry.writeVertexUV(kNaN, kInfinity, 0);
    p.geometry.writeVertexPosition(0, 1, 0);
    p.geometry.writeVertexNormal(kNaN, 0, kInfinity);
    p.WritePositions({{0, 0, 1}, {kNaN, 0, 0}, {0, 1e300, 0}});
    p.geometry.writeTriangle(0, 1, 3);
    p.geometry.writeTriangle(0, 1, 2);
    p.geometry.writeTriangle(4, 1, 2);
    ASSERT_TRUE(p.geometry.endMesh(p.box, true));
    p.Place("mesh");

    Scene const scene = p.Read();
    EXPECT_THAT(scene.GeometryNodes().at(0)->Triangles(),
                ElementsAre(Triangle{{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    // Neither a zero normal nor one with a NaN can be normalised, so the normal comes from the
    // triangle itself: (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    EXPECT_EQ(OnlyGeometry(scene).normals, std::vector(3, Vec3{1, 0, 0}));
    EXPECT_EQ(OnlyGeometry(scene).uvs.at(0), std::vector(3, Vec2{}));
}

TEST(Geometry, OneThatIsEmptyOrFailsLeavesItsNodeBareAndThePackageWhole)
{
    TestPackage p;
    p.geometry.beginMeshDouble("empty", 3, 3, true, true, false);
    p.WritePositions({{1, 2, 3}});
    // A mesh without triangles is no error, but its unused vertex must not enlarge the box.
    EXPECT_TRUE(p.geometry.endMesh(p.box, true));
    EXPECT_TRUE(p.box.isEmpty());

    p.geometry.beginMeshDouble("beyond", 3, 3, false, false, false);
    p.WritePositions({{0, 0, 0}, {1, 0, 0}});
    // Index 2 is out of range with two vertices written, and endMesh reports it.
    p.geometry.writeTriangle(0, 1, 2);
    EXPECT_FALSE(p.geometry.endMesh(p.box, true));

    // These lines are never ended; starting the next geometry discards them.
    p.geometry.beginLinesDouble("abandoned", 1, 1, false, 1);
    p.WritePositions({{1, 2, 3}});
    EXPECT_TRUE(p.WriteTriangle("good"));
    // A name can be used once. The second triangle is refused, and the positions read below are
    // still those of the first.
    EXPECT_FALSE(p.WriteTriangle("good", {{{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}}));
    for (char const* name : {"empty", "beyond", "abandoned", "good"})
        p.Place(name);

    Scene const scene = p.Read();
    // All four nodes exist, although three of them carry no geometry.
    EXPECT_THAT(scene.Root().children, SizeIs(4));
    EXPECT_EQ(OnlyGeometry(scene).positions, std::vector(kTriangle.begin(), kTriangle.end()));
}

TEST(Geometry, ThatNoNodePlacesIsStillDescribed)
{
    TestPackage p;
    // Written first but listed second in the document, so a node must refer to its mesh by the
    // final position and not by the order of writing.
    p.WriteTriangle("unplaced", {{{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}});
    p.WriteTriangle("placed");
    p.Place("placed");

    Scene const scene = p.Read();
    EXPECT_THAT(scene.GeometryNodes().at(0)->Triangles(), ElementsAre(kTriangle));
    json const meshes = json::parse(support::ReadFile(scene.DocumentPath()))["meshes"];
    ASSERT_THAT(meshes, SizeIs(2));
    EXPECT_EQ(meshes[1]["name"], "unplaced");
}

TEST(Geometry, IndicesWidenBeyond65535Vertices)
{
    // With 65,535 vertices the highest index is 65,534. One more vertex brings index 65,535, which
    // glTF does not allow in 16-bit indices, so the wider type has to start there.
    for (std::uint32_t const count : {65'535U, 65'536U, 70'000U}) {
        TestPackage p;
        p.geometry.beginMeshDouble("mesh", count, 0, false, false, false);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Position x equals the vertex index, so the last corner reveals whether its index was
            // cut. The alternating y gives the triangles of the strip an area.
            p.geometry.writeVertexPosition(i, i % 2, 0);
            if (i >= 2)
                p.geometry.writeTriangle(i - 2, i - 1, i);
        }
        ASSERT_TRUE(p.geometry.endMesh(p.box, true));
        p.Place("mesh");
        EXPECT_EQ(p.Read().GeometryNodes().at(0)->Triangles().back()[2][0], count - 1);
    }
}

TEST(Geometry, AMillimetreSurvivesFarFromTheOrigin)
{
    // Near 5e6 neighbouring floats lie 0.5 apart, so a detail of 0.001 vanishes if absolute
    // positions are stored as floats. Doubles there are about 1e-9 apart, which the tolerance of
    // 1e-8 allows for.
    constexpr Triangle kDetail{{{5e6, 5e6, 0}, {5e6 + 0.001, 5e6, 0}, {5e6, 5e6 + 0.001, 0}}};
    TestPackage p;
    p.WriteTriangle("far", kDetail);
    p.Place("far", 0, nullptr, MakeTransform({0, 1, 0, -1, 0, 0, 0, 0, 1}, {0.0001, 0, 0}).get());

    // The turn maps (x, y) to (0.0001 - y, x). For the third corner, x is 0.0001 - 5e6 - 0.001, or
    // -0.0009 - 5e6.
    Triangle const turned{{{0.0001 - 5e6, 5e6, 0}, {0.0001 - 5e6, 5e6 + 0.001, 0}, {-0.0009 - 5e6, 5e6, 0}}};
    EXPECT_TRUE(support::Near(p.Read().GeometryNodes().at(0)->Triangles().at(0), turned, 1e-8));
}

TEST(Geometry, IsStoredOnceAndAFullPackStartsTheNext)
{
    TestPackage p;
    // The limit is compared before a geometry is added and not after: at 44 bytes the first pack
    // still takes another triangle and ends at 88, then the third triangle opens a new file.
    p.geometry.setMaxPackFileSize(80); // A triangle takes 36 bytes of positions and 8 of indices.
    for (double const z : {0, 1, 2}) {
        std::string const name = std::to_string(static_cast<int>(z));
        p.WriteTriangle(name, {{{0, 0, z}, {1, 0, z}, {0, 1, z}}});
        p.Place(name, 0);
        p.Place(name, 1);
    }

    Scene const scene = p.Read();
    ASSERT_THAT(scene.ListedFiles(), ElementsAre(p.folder / "geometry-0.bin", p.folder / "geometry-1.bin"));
    EXPECT_EQ(file_size(scene.ListedFiles()[0]), 88U);
    EXPECT_EQ(file_size(scene.ListedFiles()[1]), 44U);
    for (int z = 0; z < 3; ++z) {
        auto const nodes = scene.GeometryNodes(std::to_string(z));
        // Two nodes with different materials share one stored geometry.
        EXPECT_EQ(nodes.at(0)->geometry->storedAs, nodes.at(1)->geometry->storedAs);
        // Each z differs, so a wrong offset or a wrong file would show here.
        EXPECT_EQ(nodes.at(1)->Triangles().at(0)[1], (Vec3{1, 0, static_cast<double>(z)}));
    }
}

} // namespace
} // namespace zantrell::nimbrel::package
