/*
 * Checks the cameras of a converted scene: their units, their field of view, and which of them
 * becomes the default. The fixture attaches a box of known size to the root file, so the generated
 * camera can be worked out by hand. Tests change that file or the options and convert again, and
 * the helpers read the latest scene.
 */
#include "SceneFixture.h"

#include "extension_data/Scene.h"

namespace {

using namespace QMX;
using KPXConsumerExtensionData::KPXCameraExtensionData;
using support::Near;
using support::Vec3;
using testing::ElementsAre;

class Cameras : public support::SceneFixture {
protected:
    /// Its box has the centre (1, 2, 2) and the diagonal 6.
    source::File& file =
        design.AddRootFile("file", {design.AddBox("box", {0, 0, 0}, {2, 4, 4})}).InUnit(UnitTypeEnum::Meter);

    nlohmann::json const& Definition(std::size_t index) const
    {
        return ReadScene().CameraNodes().at(index)->camera->definition;
    }
    nlohmann::json const& Default() const { return ReadScene().DefaultCamera()->camera->definition; }
};

TEST_F(Cameras, AreConvertedToTheDocumentsUnitAndListedInTheManifest)
{
    file.WithCamera(design
                        .AddCamera("wide", {.eye = {1000, 0, 0},
                                            .direction = {0, 1, 0},
                                            .up = {0, 0, 2},
                                            .targetDistance = 3000,
                                            .aspectRatio = 2,
                                            .viewAngle = MathUtil::kPI / 2})
                        .InUnit(UnitTypeEnum::Millimeter)
                        .Named("Wide"));
    // Neither id belongs to a camera, so neither adds a node: the three expected below are "wide",
    // "plan" and the generated one.
    file.WithCamera("box").WithCamera("nothing");
    file.WithCamera(design.AddCamera("plan", {.perspective = false, .orthographicHeight = 250})
                        .InUnit(UnitTypeEnum::Centimeter));
    options.SetGenerateDefaultCamera(true);
    Convert();

    ASSERT_EQ(ReadScene().CameraNodes().size(), 3U);
    EXPECT_TRUE(Near<Vec3>(Definition(0)["position"], {1, 0, 0}));
    // The eye at 1000 mm is 1 m along x, and 3000 mm along the direction adds 3 m in y. The up
    // vector has no unit and keeps its length of 2.
    EXPECT_TRUE(Near<Vec3>(Definition(0)["target"], {1, 3, 0}));
    EXPECT_TRUE(Near<Vec3>(Definition(0)["up"], {0, 0, 2}));
    // The view angle spans the width and the result the height: tan(90° / 2) / 2 = 0.5 for an
    // aspect ratio of 2.
    EXPECT_NEAR(Definition(0)["fieldOfView"], 2 * std::atan(0.5), 1e-6);
    EXPECT_EQ(Definition(1)["projection"], "orthographic");
    EXPECT_EQ(Definition(1)["orthographicHeight"], 2.5);

    std::vector<std::string> names;
    for (support::ManifestNode const* const view : ReadManifest().All("view3d"))
        names.push_back(view->name);
    EXPECT_THAT(names, ElementsAre("Wide", "Camera"));
}

TEST_F(Cameras, KeepTheirFieldOfViewAtATargetDistanceOfZero)
{
    file.WithCamera(design.AddCamera("camera", {.targetDistance = 0, .viewAngle = 0.5}));
    Convert();
    // A size measured at the target would be zero here, so the angle must not be derived from one.
    EXPECT_NEAR(Definition(0)["fieldOfView"], 0.5, 1e-6);
}

TEST_F(Cameras, TheGeneratedOneSeesTheWholeModel)
{
    design.Universe().viewing = ViewingData{.up = Vector{0, 0, 1}, .front = Vector{0, -1, 0}};
    Convert();

    // An equal offset on three axes puts the camera 15 from the centre, 2.5 times the diagonal of
    // 6. The field of view of 0.4 is 6 / 15, and the orthographic height is the diagonal itself.
    double const offset = 15 / std::sqrt(3.0);
    EXPECT_TRUE(Near<Vec3>(Default()["position"], {1 + offset, 2 + offset, 2 + offset}));
    EXPECT_TRUE(Near<Vec3>(Default()["target"], {1, 2, 2}));
    EXPECT_TRUE(Near<Vec3>(Default()["up"], {0, 0, 1}));
    EXPECT_NEAR(Default()["fieldOfView"], 0.4, 1e-6);
    EXPECT_EQ(Default()["orthographicHeight"], 6);
    EXPECT_EQ(ReadScene().Metadata()["worldUpVector"], Vec3({0, 0, 1}));
}

TEST_F(Cameras, TheDefaultIsTheGeneratedOneThenTheActiveViewsThenTheFilesOwn)
{
    // Each call converts anew, so it sees what was added to the file since the last one. The
    // stated return type turns the JSON array into a Vec3.
    auto const defaultTargetWith = [&](bool generate) -> Vec3 {
        options.SetGenerateDefaultCamera(generate);
        Convert();
        return Default()["target"];
    };
    Vec3 const centre{1, 2, 2};
    // Even when not asked for, a camera is generated if there is no other to be the default.
    EXPECT_EQ(defaultTargetWith(false), centre);

    file.With(
        KPXCameraExtensionData{.unit = UnitTypeEnum::Centimeter, .target = {700, 0, 0}, .worldUp = {1, 0, 0}},
        UnitTypeEnum::Meter);
    EXPECT_EQ(defaultTargetWith(true), centre);
    EXPECT_EQ(defaultTargetWith(false), Vec3({7, 0, 0}));
    EXPECT_EQ(ReadScene().Metadata()["worldUpVector"], Vec3({1, 0, 0}));

    file.WithCamera(design.AddCamera("later", {.eye = {9, 0, 1}})).WithCamera(design.AddCamera("earlier"));
    file.WithView(design.AddView("first", {"earlier"}).Active());
    file.WithView(design.AddView("second", {"later", "earlier"}).Active());
    file.WithView(design.AddView("inactive", {"earlier"}));
    EXPECT_EQ(defaultTargetWith(true), centre);
    // Only the view "second" uses the camera "later", so the last active view wins, with the first
    // of its cameras; the inactive view after it does not count.
    EXPECT_EQ(defaultTargetWith(false), Vec3({9, 0, 0}));
}

using DgnCameras = support::SceneFixture;

TEST_F(DgnCameras, AreGeneratedOnlyOnRequestAndForWantOfAnActiveView)
{
    source::Part& model = design.AddPart("model", {design.AddBox("box")}).AsDgnModel();
    Convert();
    EXPECT_NE(ReadScene().DefaultCamera(), nullptr);

    options.SetGenerateDefaultCamera(false);
    Convert();
    EXPECT_EQ(ReadScene().DefaultCamera(), nullptr);

    options.SetGenerateDefaultCamera(true);
    model.WithCamera(design.AddCamera("camera")).WithView(design.AddView("view", {"camera"}).Active());
    Convert();
    // The option is on, yet the active view's camera is the only one and the default, so none was
    // generated.
    EXPECT_THAT(ReadScene().CameraNodes(), ElementsAre(ReadScene().DefaultCamera()));
}

} // namespace
