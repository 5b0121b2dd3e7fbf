// Which camera a scene opens with, under each combination of the option and the design.
#include "Checks.h"
#include "Conversion.h"
#include "extension_data/Scene.h"

#include <cmath>

namespace fs = std::filesystem;

namespace {

constexpr double kViewAngle = 0.7;
constexpr double kAspectRatio = 4.0 / 3;
constexpr double kGeneratedFieldOfView = 0.4;

struct Case {
    char const* name;
    bool generateDefaultCamera;
    bool activeView;
    bool cameraData;
    /// Of the default camera, from the bottom of the picture to its top.
    double fieldOfView;
    std::size_t cameraCount;
    /// The scene's up vector, which camera data brings with it.
    char const* worldUp;
};

void ConvertCase(Case const& given, fs::path const& folder)
{
    // Each case gets the same box, camera and view; only the three flags of the case differ.
    source::Design design;
    // The design's up is z. The camera-data case gives the extension data no up of its own, yet
    // expects [0,1,0], so there the design's up does not reach the scene.
    design.Universe().viewing = QMX::ViewingData{.up = QMX::Vector{0, 0, 1}};
    QMX::KPXConsumerOptions options;
    options.SetGenerateDefaultCamera(given.generateDefaultCamera);

    design.AddBox("box");
    // The direction is the negated eye position, so the camera looks at the origin.
    design.AddCamera("mine", {.eye = {3, -4, 2},
                              .direction = QMX::MathUtil::Normalize({-3, 4, -2}),
                              .aspectRatio = kAspectRatio,
                              .viewAngle = kViewAngle});
    source::View& view = design.AddView("view", {"mine"});
    if (given.activeView)
        view.Active();
    source::File& file = design.AddRootFile("file", {"box"})
                             .InUnit(QMX::UnitTypeEnum::Meter)
                             .WithCamera("mine")
                             .WithView("view");
    if (given.cameraData)
        file.With(QMX::KPXConsumerExtensionData::KPXCameraExtensionData{.target = {0.5, 0.5, 0.5},
                                                                        .fieldOfView = 0.3});

    fs::create_directories(folder);
    Convert(design, options, folder, "box.step");
}

cJSON const* Member(cJSON const* object, char const* key)
{
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

/// -1 when the member is no number.
int IndexIn(cJSON const* object, char const* key)
{
    // The -1 makes cJSON_GetArrayItem return null, so a broken link leads on to null instead of to
    // the first element.
    cJSON const* const index = Member(object, key);
    return cJSON_IsNumber(index) ? index->valueint : -1;
}

/// The vertical angle of the camera that the scene opens with.
double DefaultFieldOfView(cJSON const* document)
{
    // Follows two indices: the metadata names a node, the node names a camera, and the camera
    // holds the angle. When a link is missing, cJSON_GetNumberValue returns NaN, and the caller's
    // comparison with NaN is false, so the expectation fails.
    int const node = IndexIn(Member(Member(document, "extras"), "metadata"), "defaultCamera");
    int const camera = IndexIn(cJSON_GetArrayItem(Member(document, "nodes"), node), "camera");
    return cJSON_GetNumberValue(
        Member(Member(cJSON_GetArrayItem(Member(document, "cameras"), camera), "perspective"), "yfov"));
}

} // namespace

void CheckCameras(fs::path const& folder, Expectations& expect)
{
    // The view angle spans the picture's width, while yfov spans its height, so the half angle's
    // tangent is divided by the aspect ratio: tan(0.35) is about 0.365, over 4/3 about 0.274,
    // which gives an angle of about 0.534.
    double const mine = 2 * std::atan(std::tan(kViewAngle / 2) / kAspectRatio);
    // In the second case the option is off, but with neither an active view nor camera data the
    // scene still opens with a generated camera. Only the third case writes a single camera.
    Case const cases[] = {
        {"generated-with-active-view", true, true, false, kGeneratedFieldOfView, 2, "[0,0,1]"},
        {"generated-without-active-view", false, false, false, kGeneratedFieldOfView, 2, "[0,0,1]"},
        {"active-view", false, true, false, mine, 1, "[0,0,1]"},
        {"camera-data", false, false, true, 0.3, 2, "[0,1,0]"},
    };
    for (Case const& each : cases) {
        ConvertCase(each, folder / each.name);
        Json const document = ReadJson(folder / each.name / "1" / "box.step.gltf");
        expect.Expect(std::abs(DefaultFieldOfView(document.get()) - each.fieldOfView) < 1e-6,
                      std::string(each.name) + ": the default camera");
        expect.Expect(static_cast<std::size_t>(cJSON_GetArraySize(Member(document.get(), "cameras"))) ==
                          each.cameraCount,
                      std::string(each.name) + ": the cameras written");
        // The text is allocated by cJSON and must go back through cJSON_free. It is null when the
        // member is missing, hence the test of the pointer before the comparison.
        std::unique_ptr<char, decltype(&cJSON_free)> const up(
            cJSON_PrintUnformatted(
                Member(Member(Member(document.get(), "extras"), "metadata"), "worldUpVector")),
            cJSON_free);
        expect.Expect(up && std::string(up.get()) == each.worldUp,
                      std::string(each.name) + ": the world's up");
    }
}
