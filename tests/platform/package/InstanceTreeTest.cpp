/*
 * Builds instance trees and checks how the reader sees them: node order, ids, visibility, world
 * positions and the final change to viewer axes and units. Transforms are given to inner nodes or
 * directly to placed geometry, and both routes have to lead to the same place. Expected points
 * come from transformPoint or from hand calculation, and are compared with a tolerance where
 * rounding is unavoidable.
 */
#include "TestPackage.h"

namespace zantrell::nimbrel::package {
namespace {

TEST(InstanceTree, NodesKeepTheirOrderIdsAndVisibility)
{
    TestPackage p;
    p.WriteTriangle("mesh");
    p.root->setDatabaseID(1);
    InstanceTreeNode& hidden = *p.root->createInnerNode();
    // An id beyond 32 bits, which a narrower type would cut to 0.
    hidden.setDatabaseID(std::int64_t{1} << 40);
    hidden.setVisible(false);
    p.Place("mesh").setDatabaseID(3);
    InstanceTreeNode& leaf = p.Place("mesh", 0, &hidden);
    leaf.setDatabaseID(4);
    // A node that holds geometry takes no children, so the result is null and a caller has to
    // check it.
    EXPECT_EQ(leaf.createInnerNode(), nullptr);
    // Both calls are refused, and the list below shows that they changed nothing in the tree.
    EXPECT_FALSE(hidden.setGeometry("mesh", 0, p.root.get()));
    EXPECT_FALSE(leaf.setGeometry("other", 0, InstanceTreeNode::createRoot(nullptr).get()));

    Scene const scene = p.Read();
    std::vector<std::tuple<std::int64_t, std::size_t, bool, bool>> nodes;
    for (SceneNode const& node : scene.Nodes())
        nodes.emplace_back(node.dbId, node.children.size(), node.visible, node.shown);
    // Parents come before their children, and siblings in the order they were created, so 4
    // precedes 3. The leaf keeps its own visible flag but is not shown, because its parent is
    // hidden.
    EXPECT_THAT(nodes,
                ElementsAre(std::tuple(1, 2, true, true), std::tuple(std::int64_t{1} << 40, 1, false, false),
                            std::tuple(4, 0, true, false), std::tuple(3, 0, true, true)));
}

std::vector<std::array<float, 9>> AwkwardMatrices()
{
    std::vector<std::array<float, 9>> matrices{
        {0, 1, 0, -1, 0, 0, 0, 0, 1},             // turned
        {0, 1, 0, 1, 0, 0, 0, 0, 1},              // mirrored
        {0.6F, 0.8F, 0, -8, 6, 0, 0, 0, -0.001F}, // turned, scaled unevenly and mirrored
        {1, 0, 0, 0.5F, 1, 0, 0, 0, 1},           // sheared
        {1, 0, 0, 0.5F, -1, 0, 0, 2, 1},          // sheared and mirrored
        {1, 0, 0, 0, 0, 0, 0, 0, 1},              // flat
        {1, 2, 3, 2, 4, 6, 3, 6, 9},              // a line
        {},                                       // a point
    };
    // 21 angles from 5 to 345 degrees, each at two scales, add 42 matrices to the 8 above. Every
    // one combines turns about two axes with a uniform scale, so rounding leaves its rows not
    // quite perpendicular.
    for (int degrees = 5; degrees < 360; degrees += 17) {
        float const c = std::cos(degrees * 0.01745329F), s = std::sin(degrees * 0.01745329F);
        for (float const k : {1.0F, 25.4F})
            matrices.push_back({k * c, k * s, 0, -k * s * c, k * c * c, k * s, k * s * s, -k * c * s, k * c});
    }
    return matrices;
}

TEST(InstanceTree, AnyMatrixPutsGeometryWhereItSays)
{
    // The corners differ in all three coordinates, so swapped axes or a lost mirroring cannot go
    // unnoticed.
    constexpr Triangle kSlanted{{{1, 2, 3}, {2, 2, 4}, {1, 4, 3}}};
    TestPackage p;
    p.WriteTriangle("mesh", kSlanted);
    std::vector<Triangle> expected;
    for (std::array<float, 9> const& matrix : AwkwardMatrices()) {
        auto const transform = MakeTransform(matrix, {5e6, -20, 30});
        Triangle moved;
        std::ranges::transform(kSlanted, moved.begin(), [&](Vec3 const& v) {
            auto const [x, y, z] = transform->transformPoint({v[0], v[1], v[2]});
            return Vec3{x, y, z};
        });
        p.Place("mesh", 0, nullptr, transform.get());
        // The same matrix is used twice, once on the geometry node and once on a parent. Hence two
        // copies of the expected triangle, and i / 2 as the number of the matrix.
        p.Place("mesh", 0, p.root->createInnerNode(transform.get()));
        expected.insert(expected.end(), 2, moved);
    }

    Scene const scene = p.Read();
    auto const nodes = scene.GeometryNodes();
    ASSERT_EQ(nodes.size(), expected.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EXPECT_TRUE(support::Near(nodes[i]->Triangles().at(0), expected[i], 1e-4)) << "matrix " << i / 2;
}

TEST(InstanceTree, ANumberThatIsNotFiniteCountsAsThatOfTheIdentity)
{
    TestPackage p;
    p.root = InstanceTreeNode::createRoot(
        MakeTransform({kNaN, 0, 0, 1, 1, kInfinity, 0, 0, 1}, {kNaN, 2, 1e300}).get());
    // With the bad entries replaced, y maps to (1, 1, 0) and the translation is (0, 2, 0), so (1,
    // 1, 1) goes to (2, 3, 1). The 1e300, beyond the range of a float, counts as 0 too.
    EXPECT_THAT(p.Read().Root().world.Point({1, 1, 1}), IsNear(Vec3{2, 3, 1}));
}

TEST(InstanceTree, DepthDoesNotOverflowTheStack)
{
    constexpr int kDepth = 200'000;
    TestPackage p;
    InstanceTreeNode* node = p.root.get();
    for (int level = 0; level < kDepth; ++level)
        node = node->createInnerNode();
    // Writing a tree this deep with one call per level would exhaust the stack, and so would
    // destroying it when the test ends.
    ASSERT_TRUE(p.Close());
    // The root is node 0, so the deepest child has number 200000. A search in the text is enough,
    // with no need to walk the tree again.
    EXPECT_THAT(support::ReadFile(p.folder / "model.ifc.gltf"), testing::HasSubstr(R"("children":[200000])"));
}

TEST(InstanceTree, TheViewerSeesMetresWithYUp)
{
    struct Case {
        Vector3<float> up;
        char const* unit;
        Vec3 point, seen;
    };
    // The up vector need not have length 1. In the first case millimetres become (1, 2, 3) metres,
    // and z up turns that into (1, 3, -2). A US survey foot is 1200/3937 metres, hence 3937 feet
    // give 1200. An up vector with a NaN and a unit that is no length leave the point as it is.
    for (Case const& c : {Case{{0, 0, 2}, "millimeter", {1000, 2000, 3000}, {1, 3, -2}},
                          {{0, -1, 0}, "foot", {0, -10, 0}, {0, 3.048, 0}},
                          {{1, 0, 0}, "survey ft", {3937, 0, 0}, {0, 1200, 0}},
                          {{0, kNaN, 0}, "radian", {1, 2, 3}, {1, 2, 3}}}) {
        TestPackage p;
        p.package.getMetadata().setWorldUpVector(c.up);
        p.package.getMetadata().setDistanceUnit(c.unit);
        EXPECT_THAT(p.Read().ToViewer().Point(c.point), IsNear(c.seen)) << c.unit;
    }
}

} // namespace
} // namespace zantrell::nimbrel::package
