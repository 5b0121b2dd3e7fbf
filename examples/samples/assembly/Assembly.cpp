/*
 * Puts the conveyor together from components that are defined elsewhere, and adds what belongs to
 * the file: properties, saved views and an animation of the rollers. DescribeAssembly first adds
 * the components, then places instances of them, gathers their ids as children of one assembly and
 * makes that the content of the root file. The ids tie the steps together, since views and
 * animation find their targets by paths of ids.
 */
#include "samples/assembly/Assembly.h"

#include "extension_data/Scene.h"
#include "host/StringUtil.h"
#include "samples/Samples.h"

#include <string>

namespace samples {
namespace {

using namespace assembly;
using QMX::IdSet;
using QMX::Position;
using QMX::UTF8String;
using source::Design;

// Both ids also begin each animation path, so the root file and the assembly must be added under
// these same constants.
constexpr char kFileId[] = "conveyor-file";
constexpr char kConveyorId[] = "conveyor";
constexpr QMX::Vector kUp{0, 0, 1};

// Spreads the rollers evenly about x = 0: the middle one, i = 5, lands on 0, the first on (0 - 5)
// * 88 = -440 and the last on 440. The numbers in the ids differ, so the uniqueness check can be
// skipped.
IdSet PlaceRollers(Design& design)
{
    constexpr int kCount = 11;
    constexpr double kPitch = 88;
    IdSet ids;
    for (int i = 0; i < kCount; ++i) {
        std::string const number = std::to_string(i + 1);
        ids.AddWithoutUniquenessCheck(design.AddInstance("roller-" + number, "roller")
                                          .Named("Roller " + number)
                                          .Moved({(i - (kCount - 1) / 2.0) * kPitch, 0, kHeight}));
    }
    return ids;
}

/// The guard is hidden. Since saved views are wanted it is written all the same, and each view hides it
/// unless it says otherwise.
IdSet PlaceTheRest(Design& design)
{
    // "side" and "drive" are assemblies and are placed through instances; listed directly in the
    // conveyor they would leave the scene empty. Scaling y by -1 mirrors the side frame, so its
    // rail covers -230 to -200, and the cabinet's back at y = -230 touches it.
    return {design.AddInstance("base-1", "base"),
            design.AddInstance("left-side", "side").Named("Left side"),
            design.AddInstance("right-side", "side").Named("Right side").Scaled(1, -1, 1),
            design.AddInstance("drive-1", "drive"),
            design.AddInstance("guard-1", "guard").Hidden(),
            design.AddInstance("controls-1", "controls").Moved({-300, -kHalfWidth - 30, kHeight - 15})};
}

// The eye and the target must differ, as the direction is their difference brought to length 1.
source::Camera& AddCamera(Design& design, UTF8String id, Position const& eye, Position const& target)
{
    QMX::Vector const sight = target - eye;
    return design.AddCamera(std::move(id), {.eye = eye,
                                            .direction = QMX::MathUtil::Normalize(sight),
                                            .up = kUp,
                                            .targetDistance = sight.Length(),
                                            .aspectRatio = 4.0 / 3,
                                            .viewAngle = 0.65});
}

void AddViews(Design& design, source::File& file)
{
    file.WithCamera(
        AddCamera(design, "overview-camera", {1350, -2050, 1350}, {30, -60, 200}).Named("Overview"));
    file.WithView(design.AddView("overview", {"overview-camera"})
                      .Named("Overview")
                      .Active()
                      .WithOverride({.path = {"guard-1"}, .visible = true}));

    file.WithCamera(AddCamera(design, "drive-camera", {1100, -950, 420}, {330, -180, 230}).Named("Drive"));
    // Without an override for the guard it stays hidden here, which uncovers the belt. The path
    // has two steps because belt-1 sits inside the drive and is no direct child of the conveyor.
    file.WithView(design.AddView("service", {"drive-camera"})
                      .Named("Changing the belt")
                      .WithOverride({.path = {"drive-1", "belt-1"}, .materialIds = {"red"}}));
}

/// Every roller turns. The converter puts entity ids in the place of the paths.
QMX::AnimationExtensionData::KorvelAnimation RunningRollers(IdSet const& rollerIds)
{
    using QMX::StringUtil::ToBase64;
    IdSet paths;
    UTF8String targets;
    for (UTF8String const& id : rollerIds) {
        // A path is a JSON array of ids in Base64, from the file down to the roller. Base64 has no
        // quotes or backslashes, so nothing needs escaping; "roller-1" becomes "cm9sbGVyLTE=".
        paths.AddWithoutUniquenessCheck("[\"" + ToBase64(kFileId) + "\",\"" + ToBase64(kConveyorId) +
                                        "\",\"" + ToBase64(id) + "\"]");
        // The text repeats the very string just put in the set, so that each path can be found in
        // it and replaced.
        targets += (targets.IsEmpty() ? "" : ",") + paths.Last();
    }
    return {R"({"animations":[{"name":"Running","duration":2,"axis":[0,1,0],"turns":3,"targets":[)" +
                targets + "]}]}",
            paths};
}

} // namespace

void DescribeAssembly(Design& design, QMX::KPXConsumerOptions& options)
{
    options.SetWantExportViewpoint(true);
    options.SetGenerateDefaultCamera(false);
    design.Universe().viewing = QMX::ViewingData{.up = kUp, .front = QMX::Vector{0, -1, 0}};

    AddComponents(design);
    // Kept apart from the other children because the animation needs the rollers alone.
    IdSet const rollers = PlaceRollers(design);
    IdSet children = PlaceTheRest(design);
    children.Append(rollers);
    children.Append(AddMarkup(design));
    design.AddAssembly(kConveyorId, children)
        .Named("Roller conveyor")
        .WithProperty(
            design.Properties().SetOf("Duty", {{"Speed", 0.3}, {"Load", 50}, {"Reversible", false}}));

    source::File& file = design.AddRootFile(kFileId, {kConveyorId})
                             .Named("Roller conveyor")
                             .InUnit(QMX::UnitTypeEnum::Millimeter)
                             .WithFileProperties({.title = u"Roller conveyor, 1 m",
                                                  .partNumber = u"RC-1000",
                                                  .creationDate = QMX::Time(2024, 3, 5),
                                                  .custom = {{u"Released", true}}})
                             .With(RunningRollers(rollers));
    AddViews(design, file);
}

} // namespace samples
