/*
 * Draws everything that steers one conversion: switches, settings, texts, folders and the host's
 * behaviour. The steps share one stream of choices, so changing their order or number changes what
 * an existing input means. The folders also touch the disk, which ties a conversion to the sandbox
 * that it was chosen for.
 */
#include "hostile/Options.h"

#include "hostile/Values.h"

namespace fuzz {
namespace {

using namespace QMX;
using Options = KPXConsumerOptions;

// Pointers to setters that share one signature, so that a single loop can draw a bool for each.
constexpr void (Options::*kSwitches[])(bool) = {
    &Options::SetWantFixLargeCoordinates,
    &Options::SetGenerateDefaultCamera,
    &Options::SetWantExportViewpoint,
    &Options::SetViewSTLAsZUp,
    &Options::SetFaceStyleWithHigherPriorityOption,
    &Options::SetParseKorvelObjectIDs,
    &Options::SetUseKPXExtendedAssociativeObjectsExtension,
    &Options::SetWantWorkerProgressMessage,
};

void ChooseSettings(Choices& in, Options& options)
{
    EditableAECElementVisibilitySettings visibility;
    visibility.SetWantHideBuildingStoreys(in.Any<bool>());
    visibility.SetSpacesVisibility(in.Any<AECElementVisibilityState>());
    visibility.SetOpeningElementsVisibility(in.Any<AECElementVisibilityState>());
    options.SetAECElementVisibilitySettings(&visibility);

    EditableUnitScaleSettings scale;
    scale.SetUnitScaleType(in.Any<UnitScaleTypeEnum>());
    scale.SetConstantTargetUnit(in.Any<UnitTypeEnum>());
    // The scale is drawn even when null is passed instead, so this choice does not shift the draws
    // before it.
    options.SetUnitScaleSettings(in.OneIn(2) ? &scale : nullptr);

    EditableFlattenSettings const flatten;
    // About one time in six the settings are passed, with their defaults; nothing in them is
    // drawn.
    options.SetFlattenSettings(in.OneIn(6) ? &flatten : nullptr);
}

void ChooseTexts(Choices& in, Options& options)
{
    options.SetAsDocumentObject({in.Any<UTF8String>(), in.Any<UTF8String>()});
    options.SetSourceFileName(in.Any<UTF8String>());
    options.SetRootFolderNodeGUID(in.Any<UTF8String>());
}

void ChooseFolders(Choices& in, Sandbox const& sandbox, support::Conversion& conversion)
{
    conversion.sourcePath = "/designs/" + in.Any<UTF8String>().Str();
    conversion.outputFolder = sandbox.FreshOutputFolder();
    conversion.subFolder = in.OneOf({"", "", "sub földer"});
    // This makes one level and accepts a folder that exists, so the output folder must have been
    // made first, as FreshOutputFolder does above.
    create_directory(conversion.Folder());

    // Without this path a texture would be looked for in the working folder.
    conversion.options.SetTextureFileInputPath(sandbox.TextureFolder().string());
    // Each library is added two times in three, apart from the other, so there may be none, one or
    // both. The empty name stands for the texture folder itself.
    for (char const* library : {"maps", ""}) {
        if (!in.OneIn(3))
            conversion.options.AddStandardMaterialLibrary((sandbox.TextureFolder() / library).string());
    }
}

} // namespace

void ChooseOptions(Choices& in, Sandbox const& sandbox, support::Conversion& conversion)
{
    in.StartSection();
    for (auto const set : kSwitches)
        (conversion.options.*set)(in.Any<bool>());
    ChooseSettings(in, conversion.options);
    ChooseTexts(in, conversion.options);
    ChooseFolders(in, sandbox, conversion);
    // Each flag has its own draw. Without a listener Judge does not look at the manifest or the
    // output.
    conversion.host = {.askForListener = !in.Hostile(),
                       .giveUniverse = !in.Hostile(),
                       .giveParameterUtility = !in.Hostile()};
}

} // namespace fuzz
