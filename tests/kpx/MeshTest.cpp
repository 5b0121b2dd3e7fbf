/*
 * Converts hand-made meshes and checks the geometry written for them: vertices, normals, texture
 * coordinates, faces and edges, and also how a mesh is split by material and when it is two-sided.
 * The design must be complete before ConvertBodies runs, and the results are then looked up by the
 * name of the geometry. Many expectations are exact vertex numbers, so they depend on the order of
 * positions and corners in the small shapes below.
 */
#include "BodyFixture.h"

#include "extension_data/Materials.h"
#include "extension_data/Shapes.h"
#include "host/Assertion.h"

#include <cmath>
#include <limits>

namespace {

using namespace support;
using namespace QMX::KPXConsumerExtensionData;
using nlohmann::json;
using testing::ElementsAre;
using Meshes = BodyFixture;

// Not equal even to itself, which tests how vertices and positions are compared.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr Vec3 kUp{0, 0, 1};

/// Two triangles, whose corners 0 and 3 are at position 0, and 2 and 4 at position 2.
source::MeshData Square()
{
    return source::FillShape({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
}

/// With texture index 1 at the second corner on position 0, and 0 everywhere else.
source::MeshData SquareWithSeam(std::vector<QMX::TextureCoordinateSet> sets)
{
    source::MeshData square = Square();
    square.textureSets = std::move(sets);
    // One index for each of the six corners. The fourth corner is the second one on position 0.
    square.textureIndices = {0, 0, 0, 1, 0, 0};
    return square;
}

TEST_F(Meshes, CornersShareAVertexWhenTheirNormalsHaveOneDirection)
{
    // (0, 0, 5) has the direction of (0, 0, 2) and lets the corners share a vertex. (0, 3, 4) has
    // another and becomes (0, 0.6, 0.8).
    for (auto const& [id, second] :
         {std::pair{"equal", QMX::Normal{0, 0, 5}}, {"other", QMX::Normal{0, 3, 4}}}) {
        source::MeshData& square = design.AddMesh(id, Square()).Data();
        square.normals = {{0, 0, 2}, second};
        square.normalIndices = {0, 0, 0, 1, 0, 0};
    }
    ConvertBodies({"equal", "other"});

    EXPECT_THAT(Geometry("equal").indices, ElementsAre(0, 1, 2, 0, 2, 3));
    // The first vertex at a position has the number of that position. The second one at position 0
    // comes after the four positions, as number 4.
    EXPECT_THAT(Geometry("other").indices, ElementsAre(0, 1, 2, 4, 2, 3));
    EXPECT_TRUE(Near(Geometry("other").normals, {kUp, kUp, kUp, kUp, {0, 0.6, 0.8}}));
    // Splitting a vertex must not move anything, so both shapes still have the same triangles.
    EXPECT_TRUE(Near(Body("other").Triangles(), Body("equal").Triangles()));
}

TEST_F(Meshes, CornersShareAVertexWhenTheirTextureCoordinatesAgree)
{
    design.AddMesh("equal", SquareWithSeam({{{{0.5, 0.25}, {0.5, 0.25}}}}));
    design.AddMesh("other", SquareWithSeam({{{{0.5, 0.25}, {0.5, 0.75}}}}));
    // Both entries look alike, but the values are not equal to themselves, so the corners stay
    // apart.
    design.AddMesh("not a number", SquareWithSeam({{{{kNaN, 0}, {kNaN, 0}}}}));
    // Their own 3D coordinates tell corners apart where the texture set does not.
    design.AddMesh("solid", SquareWithSeam({{{{0.5, 0.25}, {0.5, 0.25}}}}))
        .With(TextureVertex3DSet{{{1, 2, 3}, {4, 5, 6}}});
    ConvertBodies({"equal", "other", "not a number", "solid"});

    EXPECT_THAT(Geometry("equal").indices, ElementsAre(0, 1, 2, 0, 2, 3));
    for (char const* name : {"other", "not a number", "solid"})
        EXPECT_THAT(Geometry(name).indices, ElementsAre(0, 1, 2, 4, 2, 3)) << name;
    EXPECT_TRUE(Near(Geometry("other").uvs.at(0).at(4), {0.5, 0.75}));
    EXPECT_TRUE(Near(Geometry("solid").uvws.at(0).at(0), {1, 2, 3}));
    EXPECT_TRUE(Near(Geometry("solid").uvws.at(0).at(4), {4, 5, 6}));
    // The split was due to the 3D coordinates, yet the new vertex must also carry the 2D ones.
    EXPECT_TRUE(Near(Geometry("solid").uvs.at(0).at(4), {0.5, 0.25}));
}

TEST_F(Meshes, ThatHaveOneIndexForEachCornerKeepTheirVertices)
{
    source::MeshData square = Square();
    square.normals = {{0, 0, 2}, {0, 3, 4}, {3, 0, 4}, {0, 0, 1}};
    square.textureSets = {{{{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}}};
    // With three equal index lists each corner is already a whole vertex, so nothing has to be
    // merged or split.
    square.normalIndices = square.textureIndices = square.positionIndices;
    square.faces = {{"second", {{1}}}};
    design.AddMesh("sound", square);
    // There are four positions, so 4 is one past the end. Changing it in all three lists keeps
    // them equal, and only the first triangle is lost.
    square.positionIndices[1] = square.normalIndices[1] = square.textureIndices[1] = 4;
    design.AddMesh("broken", square);
    ConvertBodies({"sound", "broken"});

    EXPECT_THAT(Geometry("sound").indices, ElementsAre(0, 1, 2, 0, 2, 3));
    EXPECT_TRUE(Near(Geometry("sound").normals, {kUp, {0, 0.6, 0.8}, {0.6, 0, 0.8}, kUp}));
    EXPECT_TRUE(Near(Geometry("sound").uvs.at(0), {{0, 0}, {0.5, 0}, {0.5, 0.5}, {0, 0.5}}));
    // The face lists triangle 1, which has the corners 0, 2 and 3.
    EXPECT_EQ(Geometry("sound").topology["faces"][0]["vertices"], json({0, 2, 3}));
    EXPECT_TRUE(Near(Body("broken").Triangles(), {Body("sound").Triangles()[1]}));
}

TEST_F(Meshes, GetTheNormalsOfTheirTrianglesWhereTheyHaveNone)
{
    design.AddMesh("anticlockwise", Square());
    design.AddMesh("clockwise", Square()).Data().clockwise = true;
    ConvertBodies({"anticlockwise", "clockwise"});

    EXPECT_TRUE(Near(Geometry("anticlockwise").normals, std::vector<Vec3>(4, kUp)));
    // The corners are the same, but read clockwise they face down.
    EXPECT_TRUE(Near(Geometry("clockwise").normals, std::vector<Vec3>(4, {0, 0, -1})));
}

TEST_F(Meshes, TurnPolygonsIntoFansAndLeaveOutWhatCannotBeDrawn)
{
    design
        .AddMesh("m", source::PolygonShape({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 0}},
                                           {{0, 1}, {0, 1, 2, 3, 4}, {0, 1, 5}, {1, 2, 3}}))
        .Data()
        .faces = {{"pentagon", {{0, 1, 2}}}};
    ConvertBodies({"m"});

    // The polygon with two corners and the one with index 5, of five positions, are dropped. The
    // pentagon becomes three triangles around its first corner, and the last triangle stays as it
    // is.
    EXPECT_THAT(Geometry("m").indices, ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 1, 2, 3));
    // The face refers to polygons 0, 1 and 2 by their numbers in the source. Only polygon 1 can be
    // drawn, so just its nine corners remain.
    EXPECT_EQ(Geometry("m").topology["faces"][0]["vertices"], json({0, 1, 2, 0, 2, 3, 0, 3, 4}));
}

TEST_F(Meshes, TakeANormalOrTextureIndexOutOfRangeForNone)
{
    source::MeshData& mesh = design.AddMesh("m", source::FillShape({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})).Data();
    mesh.normals = {{0, 3, 4}};
    mesh.normalIndices = {0, 1, 0xFFFFFFFF};
    mesh.textureSets = {{{{0.5, 0.25}}}};
    mesh.textureIndices = {0, 1, 0xFFFFFFFF};
    QMX::AssertOption::SetAssertEnabled(true);
    ConvertBodies({"m"});

    // The two corners without a usable normal take that of the triangle, and without a usable
    // texture index they get (0, 0).
    EXPECT_TRUE(Near(Geometry("m").normals, {{0, 0.6, 0.8}, kUp, kUp}));
    EXPECT_TRUE(Near(Geometry("m").uvs.at(0), {{0.5, 0.25}, {0, 0}, {0, 0}}));
    // One assertion for each of the four bad indices, two for normals and two for texture
    // coordinates.
    EXPECT_GE(QMX::AssertOption::AssertionCount(), 4);
}

TEST_F(Meshes, ShareTheVerticesAtTheTipOfAConeHoweverManyThereAre)
{
    constexpr std::uint32_t kSides = 100;
    source::MeshData cone{.positions = {{0, 0, 1}}};
    // 100 steps of 0.05 end before a full turn, so no two points of the rim coincide.
    for (std::uint32_t side = 0; side < kSides; ++side)
        cone.positions.push_back({std::cos(side * 0.05), std::sin(side * 0.05), 0});
    // The same 99 triangles twice. The second round must find each vertex of the first, also among
    // the 99 at the tip.
    for (std::uint32_t round = 0; round < 2; ++round) {
        for (std::uint32_t side = 1; side < kSides; ++side)
            cone.positionIndices.insert(cone.positionIndices.end(), {0, side, side + 1});
    }
    design.AddMesh("cone", cone);
    ConvertBodies({"cone"});

    std::vector<std::uint32_t> const& indices = Geometry("cone").indices;
    auto const secondRound = indices.begin() + 3 * (kSides - 1);
    // Neighbouring triangles have different normals and share no vertices, which makes 3 * 99 =
    // 297. The second round adds none.
    EXPECT_EQ(Geometry("cone").positions.size(), 3 * (kSides - 1));
    EXPECT_TRUE(std::equal(indices.begin(), secondRound, secondRound, indices.end()));
}

TEST_F(Meshes, ScaleOnlyTheTextureSetsOfReadyMadeMaterials)
{
    design.AddStyle("oak").With(QMX::TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData{{"{}"}});
    source::MeshData square = Square();
    // The first set names "plain" before the ready-made style, the second names only the
    // ready-made one.
    square.textureSets = {{{{0.25, 0.125}}, {"plain", "oak"}}, {{{0.25, 0.125}}, {"oak"}}};
    square.textureIndices.assign(6, 0);
    design.AddMesh("m", square).WithStyle("oak").Scaled(3, 3, 3);
    ConvertBodies({"m"});

    EXPECT_TRUE(Near(Geometry("m").uvs.at(0).at(0), {0.25, 0.125}));
    // Scaled by 3: 0.25 becomes 0.75 and 0.125 becomes 0.375. The first set keeps its values.
    EXPECT_TRUE(Near(Geometry("m").uvs.at(1).at(0), {0.75, 0.375}));
}

TEST_F(Meshes, AreSplitByMaterialAndTheFirstOfTheLargestPartsGetsTheEdges)
{
    for (char const* style : {"a", "b", "c"})
        design.AddColor(style, {1, 2, 3}).Named(style);
    // The numbers are a start and a count over the box's 12 triangles: 2 and 3 get a, 4 to 8 get
    // b, and the remaining five keep c.
    design.AddMesh("box", source::BoxShape({0, 0, 0}, {1, 2, 3}, source::Topology::With))
        .WithStyle("c")
        .WithPolygonStyles(2, 2, {"a"})
        .WithPolygonStyles(4, 5, {"b"});
    ConvertBodies({"box"});

    EXPECT_THAT(GeometryNames(), ElementsAre("box", "box:split_1", "box:split_2"));
    // Parts b and c tie with five triangles, and b, being first, gets all 12 edges. The parts
    // remain one object and share an entity.
    for (auto const& [name, material, triangles, edges] :
         {std::tuple{"box", "a", 2U, 0U}, {"box:split_1", "b", 5U, 12U}, {"box:split_2", "c", 5U, 0U}}) {
        EXPECT_EQ(Material(name).name, material);
        EXPECT_EQ(Body(name).Triangles().size(), triangles) << name;
        EXPECT_EQ(Geometry(name).topology["edges"].size(), edges) << name;
        EXPECT_EQ(Body(name).dbId, Body("box").dbId);
    }
    // Triangles 2 and 3 form the top of the box, so the right ones must have gone to a.
    for (Vec3 const& onTop : Geometry("box").positions)
        EXPECT_NEAR(onTop[2], 3, 1e-5);
}

TEST_F(Meshes, ShowTheirMaterialsInPlaceOfTheirOwnStyle)
{
    for (char const* style : {"own", "steel", "paint"})
        design.AddColor(style, {1, 2, 3}).Named(style);
    design.AddMaterial("material").WithStyle("steel");
    // The first material does not exist and is skipped in favour of the next.
    design.AddBox("whole").WithStyle("own").WithMaterial("unknown").WithMaterial("material");
    design.AddBox("split")
        .WithStyle("own")
        .WithMaterial("material")
        .WithPolygonStyles(0, 2, {"paint"})
        .WithPolygonStyles(2, 10, {"own"});
    ConvertBodies({"whole", "split"});

    EXPECT_EQ(Material("whole").name, "steel");
    EXPECT_EQ(Material("split").name, "paint");
    // Triangles that name the body's own style show the steel of the material, while those with
    // another style keep it.
    EXPECT_EQ(Material("split:split_1").name, "steel");
}

TEST_F(Meshes, KeepTheirFacesAndEdgesWithTheirShapes)
{
    source::MeshData square = Square();
    // Position 4 equals position 1, since -0.0 equals 0. Position 5 equals none, not even itself.
    square.positions.insert(square.positions.end(), {{1, 0, -0.0}, {kNaN, 0, 0}});
    // There is no triangle 7, and triangle 1 is listed by two faces. The first face keeps it, so
    // "side" is left with triangle 0.
    square.faces = {{"unlisted", std::nullopt}, {"", {{1, 7}}}, {"side", {{0, 1}}}};
    // Of the rim, 4 is turned into vertex 1, while 9 is out of range and 5 is not a number, which
    // leaves 0 and 1.
    square.edges = {{"unlisted", std::nullopt}, {"rim", {{0, 4, 9, 5}}}, {"", {{2, 3}}}};
    design.AddMesh("m", square)
        .With(TopologyGeometry{
            .faces = {{}, PlaneGeometry{{1, 2, 3}}, CylinderGeometry{4, {5, 6, 7}, {1, 0, 0}}},
            .edges = {{}, LineGeometry{{1, 2, 3}}, CircleGeometry{4, {5, 6, 7}}}});
    ConvertBodies({"m"});

    // The unlisted entries are left out, but the shapes must not shift to their neighbours. A face
    // without a name gets its place in the source list, here 1, while an edge without one stays
    // unnamed.
    EXPECT_EQ(Geometry("m").topology, json::parse(R"({
        "faces": [{"name": "1", "vertices": [0, 2, 3],
                   "shape": {"type": "plane", "point": [1, 2, 3], "direction": [0, 0, 1]}},
                  {"name": "side", "vertices": [0, 1, 2],
                   "shape": {"type": "cylinder", "point": [5, 6, 7], "direction": [1, 0, 0], "radius": 4}}],
        "edges": [{"name": "rim", "vertices": [0, 1],
                   "shape": {"type": "line", "point": [1, 2, 3], "direction": [1, 0, 0]}},
                  {"name": "", "vertices": [2, 3],
                   "shape": {"type": "circle", "point": [5, 6, 7], "direction": [0, 0, 1], "radius": 4}}]})"));
}

TEST_F(Meshes, AreSingleSidedUnlessMirroredOrMadeFromTheHostsSolids)
{
    design.AddColor("red", {255, 0, 0});
    design.AddBox("two-sided").WithStyle("red");
    design.AddBox("single").WithStyle("red").SingleSided();
    // Mirroring reverses the order of the corners, so the body is made two-sided although it asks
    // for one side.
    design.AddBox("mirrored").WithStyle("red").SingleSided().Scaled(-1, 1, 1);
    ConvertBodies({"two-sided", "single", "mirrored"});
    EXPECT_TRUE(Material("two-sided").doubleSided);
    EXPECT_FALSE(Material("single").doubleSided);
    EXPECT_TRUE(Material("mirrored").doubleSided);

    // With this option the same body that was single-sided a moment ago must come out two-sided.
    options.TessellationSettings()->SetUseQMXBrep(true);
    Convert();
    EXPECT_TRUE(Material("single").doubleSided);
}

} // namespace
