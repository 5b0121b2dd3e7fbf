/*
 * Writes cameras, viewpoints, override sets and metadata, then checks them in the scene or the
 * JSON that is read back. Writing a definition yields an index, and camera nodes, viewpoints and
 * leaves of the viewpoint tree refer to definitions by such an index. Everything must therefore be
 * written before Read(), which closes the package and gives up the instance tree.
 */
#include "TestPackage.h"

namespace zantrell::nimbrel::package {
namespace {

using Projection = CameraDefinition::Projection;

CameraDefinition Camera(Projection projection, Point3<float> position, Point3<float> target,
                        Vector3<float> up)
{
    CameraDefinition camera(projection);
    camera.setPosition(position);
    camera.setTarget(target);
    camera.setUpDirection(up);
    return camera;
}

// Writes the definition first, because the node needs the index that this yields. The node belongs
// to the tree of p, so the reference must not be used after Read().
InstanceTreeNode& Add(TestPackage& p, CameraDefinition const& camera)
{
    std::uint32_t index = 0;
    EXPECT_TRUE(p.package.getCameraDefinitionWriterStream().writeCameraDefinition(camera, index));
    InstanceTreeNode& node = *p.root->createCameraNode();
    EXPECT_TRUE(node.setCamera(index, p.root.get()));
    return node;
}

TEST(Cameras, LookWhereTheyAreTold)
{
    // The camera looks along (0, 10, 0), and the up direction (0, 1, 1) is not at right angles to
    // that. Without its part along the view, (0, 0, 1) remains, as expected below.
    CameraDefinition front = Camera(Projection::Perspective, {1, -10, 3}, {1, 0, 3}, {0, 1, 1});
    front.setFieldOfView(0.5F);
    front.setAspectRatio(2);
    CameraDefinition top = Camera(Projection::Orthographic, {0, 0, 9}, {0, 0, 0}, {1, 0, 0});
    top.setOrthographicHeight(500);

    TestPackage p;
    // In millimeters the orthographic height of 500 comes back as 0.5, while positions and the
    // target come back with the numbers that were set.
    p.package.getMetadata().setDistanceUnit("millimeter");
    Add(p, front);
    p.package.getMetadata().setDefaultCamera(Add(p, top).getPathID());

    Scene const scene = p.Read();
    support::SceneCamera const& first = scene.CameraNodes().at(0)->camera.value();
    // Triangle serves here as a bundle of three vectors, so that one matcher compares them all.
    EXPECT_THAT((Triangle{first.position, first.direction, first.up}),
                IsNear(Triangle{{{1, -10, 3}, {0, 1, 0}, {0, 0, 1}}}));
    EXPECT_EQ(std::tuple(first.perspective, first.fieldOfView, first.aspectRatio),
              std::tuple(true, 0.5, 2.0));
    EXPECT_EQ(first.definition["target"], json({1, 0, 3}));

    ASSERT_NE(scene.DefaultCamera(), nullptr);
    support::SceneCamera const& second = scene.DefaultCamera()->camera.value();
    EXPECT_THAT((Triangle{second.position, second.direction, second.up}),
                IsNear(Triangle{{{0, 0, 9}, {0, 0, -1}, {1, 0, 0}}}));
    EXPECT_FALSE(second.perspective);
    EXPECT_DOUBLE_EQ(second.orthographicHeight, 0.5);
}

TEST(Cameras, ThatMakeNoSenseStillHaveADirectionAndALens)
{
    TestPackage p;
    for (Projection const projection : {Projection::Perspective, Projection::Orthographic}) {
        // Position and target coincide, so no view direction follows from them, and the up
        // direction is zero, not finite or parallel to the z axis. 1e38 is still a finite float,
        // but its square is not. Two projections with five values each make the ten cameras
        // expected below.
        for (float const bad : {0.0F, -1.0F, 1e38F, kNaN, kInfinity}) {
            CameraDefinition camera = Camera(projection, {bad, 0, 0}, {bad, 0, 0}, {0, 0, bad});
            camera.setFieldOfView(bad);
            camera.setAspectRatio(bad);
            camera.setOrthographicHeight(bad);
            Add(p, camera);
        }
    }
    // No definition has the index 99, so this node must not show up as an eleventh camera.
    p.root->createCameraNode()->setCamera(99, p.root.get());

    Scene const scene = p.Read();
    EXPECT_THAT(scene.CameraNodes(), SizeIs(10));
    for (SceneNode const* node : scene.CameraNodes()) {
        EXPECT_THAT(node->camera->direction, IsNear(Vec3{0, 0, -1}));
        EXPECT_EQ(node->camera->aspectRatio, 1);
        EXPECT_GT(node->camera->perspective ? node->camera->fieldOfView : node->camera->orthographicHeight,
                  0);
    }
}

TEST(Viewpoints, AreKeptWithTheirTreeAndOverrideSets)
{
    TestPackage p;
    OverrideSetWriterStream& sets = p.package.getOverrideSetWriterStream();
    std::uint32_t index = 9;
    // Ending a set that was never begun fails.
    EXPECT_FALSE(sets.endSet(index));
    // The empty set is kept too and comes first, so the next one is number 1, to which the
    // viewpoint below refers.
    sets.beginSet();
    sets.endSet(index);
    sets.beginSet();
    sets.addMaterialOverride(5, "3");
    sets.setDefaultFlags(OverrideFlags::Visible);
    sets.addFlagOverride(6, OverrideFlags::Hidden);
    ASSERT_TRUE(sets.endSet(index));

    ViewpointDefinition viewpoint;
    p.package.getViewpointWriterStream().writeViewpoint(viewpoint, index);
    // The first viewpoint was written without a camera and an override set, and its JSON leaves
    // both out. The camera 0 named here was never written, yet the number is kept as it is.
    viewpoint.setCameraDefinition(0);
    viewpoint.setOverrideSet(1);
    viewpoint.setPrimitiveDisplayFlags(ViewpointDefinition::PrimitiveDisplayFlags::All);
    ASSERT_TRUE(p.package.getViewpointWriterStream().writeViewpoint(viewpoint, index));
    INamedItemNode::Owner tree = INamedItemNode::createRoot();
    // The index comes from the second writeViewpoint call, so the leaf leads to viewpoint 1.
    tree->createLeafNode("Open", core::UUID::nil(), index);
    p.package.getViewpointTreeWriterStream().writeTree(*tree);
    // The tree is gone before the package is closed, so writeTree must have taken what it needs.
    tree.reset();

    json const extras = p.Read().Extras();
    EXPECT_EQ(extras["viewpoints"], json::parse(R"([{"renderMode": 0, "primitiveDisplayFlags": 0},
        {"camera": 0, "overrideSet": 1, "renderMode": 0, "primitiveDisplayFlags": 255}])"));
    EXPECT_EQ(extras["viewpointTree"], json::parse(R"(
        [{"name": "Open", "uuid": "00000000-0000-0000-0000-000000000000", "viewpoint": 1}])"));
    EXPECT_EQ(extras["overrideSets"], json::parse(R"([{"materials": [], "flags": []},
        {"defaultFlags": 2, "materials": [{"dbId": 5, "material": "3"}], "flags": [{"dbId": 6, "flags": 1}]}])"));
}

TEST(Metadata, HoldsWhatWasSetLast)
{
    TestPackage p;
    Metadata& metadata = p.package.getMetadata();
    EXPECT_EQ(metadata.getWorldFrontVector(), (Vector3<float>{0, 0, 1}));
    metadata.setWorldFrontVector({0, -1, 0});
    metadata.setGeoReference({13.4, 52.5, 0}, {});
    metadata.setRenderEnvironmentGroundShadow(false);
    metadata.setNumberPropertyArray("numbers").addValue(1);
    // Setting the array again starts it afresh, so the 1 is gone. The value needs a double: floats
    // of this size are 0.5 apart and would lose the .001.
    metadata.setNumberPropertyArray("numbers").addValue(5'000'000.001);

    EXPECT_EQ(p.Read().Metadata(), json::parse(R"({"worldFrontVector": [0, -1, 0], "numbers": [5000000.001],
        "geoReferenceOnEarth": [13.4, 52.5, 0], "geoReferenceInModel": [0, 0, 0],
        "renderEnvironmentGroundShadow": false})"));
}

} // namespace
} // namespace zantrell::nimbrel::package
