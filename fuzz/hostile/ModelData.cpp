// The extension data of instances, components and roots.

#include "extension_data/Materials.h"
#include "extension_data/Scene.h"
#include "host/StringUtil.h"
#include "hostile/Extensions.h"

namespace fuzz {
namespace {

using namespace QMX;

// Draws both kinds of usage in full, then attaches one of them. The last choice therefore does not
// change how the earlier draws are read. Each usage refers to a material of its own, drawn apart
// from the other's.
void AttachMaterialUsage(Draft& draft, source::Extensions& instance)
{
    MaterialSetUsageExtensionData::MaterialLayerSetUsage layers{draft.ids.Earlier(Kind::Material)};
    draft.in.Fill(layers.direction, layers.sense, layers.offset, layers.referenceExtent);
    MaterialSetUsageExtensionData::MaterialProfileSetUsage profiles{draft.ids.Earlier(Kind::Material)};
    draft.in.Fill(profiles.cardinalPoint, profiles.referenceExtent);
    if (draft.in.OneIn(2))
        Attach(draft.in, instance, layers);
    else
        Attach(draft.in, instance, profiles);
}

void AttachContexts(Choices& in, source::Extensions& component)
{
    // Passed to Maybe below, so each entry of the list is a whole context or an empty one. With
    // two entries, the first may be empty while the second is set.
    auto const anyContext = [&] {
        GeometryRepresentationContext context;
        in.Fill(context.worldCoordinateSystem, context.unit, context.mapConversion, context.trueNorth,
                context.applyTrueNorthRotation);
        return context;
    };
    Attach(in, component,
           GeometryRepresentationContextExtensionData::GeometryRepresentationContextInfo{
               in.UpTo(2, [&] { return in.Maybe(anyContext); })});
}

void AttachEnvironment(Choices& in, source::Extensions& file)
{
    KPXConsumerExtensionData::RenderEnvironmentExtensionData data;
    // Of the background colours just element 0 is drawn; the others keep what the data type gives
    // them.
    in.Fill(data.style, data.exposureBias, data.exposureBase, data.rotation, data.backgroundFromEnvironment,
            data.backgroundColor[0], data.groundShadow, data.groundReflection);
    Attach(in, file, data);
}

void AttachCamera(Choices& in, source::Extensions& file)
{
    KPXConsumerExtensionData::KPXCameraExtensionData data;
    in.Fill(data.projection, data.unit, data.position, data.target, data.up, data.fieldOfView,
            data.aspectRatio, data.orthoHeight, data.worldUp, data.worldFront);
    Attach(in, file, data);
}

/// The library copies the animation's text, so only one that is JSON can be expected to read back.
void AttachAnimation(Draft& draft, source::Extensions& file)
{
    // The text opens with a number so that each path can be added as a comma and the path, with no
    // special case for the first. No ids give [0], and one path gives [0,["..."]].
    AnimationExtensionData::KorvelAnimation animation{"[0"};
    for (UTF8String const& id : draft.ids.SomeEarlier(4, {Kind::Instance, Kind::Component})) {
        // Base64 has neither quotes nor backslashes, so the ids can stand between JSON quotes
        // without escaping. The result has one element or two: ["A"] or ["A","B"].
        UTF8String path = "[\"" + StringUtil::ToBase64(draft.ids.Earlier(Kind::Other));
        if (draft.in.OneIn(2))
            path += "\",\"" + StringUtil::ToBase64(id);
        path += "\"]";
        animation.data += "," + path;
        // A spoilt path goes into the list alone. The text above has already taken the well-formed
        // one, and has to, or it would stop being JSON.
        animation.paths.AddWithoutUniquenessCheck(
            draft.in.Hostile() ? draft.in.OneOf({"", "a", "[", "[\"\"]"}) : path);
    }
    animation.data += "]";
    // Attached directly as text, without handing the choices over as the other functions here do,
    // so nothing more is drawn at this step.
    file.Attach(animation.kTypeId, animation.ToString());
}

DgnExtensionData::SheetDefinition AnySheet(Choices& in)
{
    DgnExtensionData::SheetDefinition sheet;
    in.Fill(sheet.name, sheet.formName, sheet.sheetNumber, sheet.width, sheet.height, sheet.unit,
            sheet.origin, sheet.rotation);
    return sheet;
}

} // namespace

void AttachInstanceData(Draft& draft, source::Extensions& instance)
{
    if (draft.in.OneIn(3))
        AttachMaterialUsage(draft, instance);
}

void AttachComponentData(Draft& draft, source::Extensions& component)
{
    if (draft.in.OneIn(3))
        AttachContexts(draft.in, component);
}

void AttachDocumentData(Draft& draft, source::Extensions& file)
{
    Choices& in = draft.in;
    // Depends on the draft and not on a draw: a draft with attributes gets their definitions every
    // time. The other data below are chosen independently, so a file may carry all of them or
    // none.
    if (draft.hasAttributes)
        AttachAttributeDefinitions(draft, file);
    if (in.OneIn(3))
        AttachEnvironment(in, file);
    if (in.OneIn(2))
        AttachCamera(in, file);
    if (in.OneIn(3))
        AttachAnimation(draft, file);
    // The braces fix the order of the two draws from left to right, so the same input gives the
    // same pair.
    if (in.OneIn(3))
        Attach(in, file, SketchUpExtensionData::GeolocationExtensionData{in.Any<double>(), in.Any<double>()});
}

void AttachDgnRootData(Choices& in, source::Extensions& component)
{
    using enum DgnExtensionData::DimensionTypeEnum;
    // ThreeD stands twice in the list to make it likelier than the other two. The sheet is drawn
    // whatever the dimension turns out to be, so a ThreeD model may have one.
    DgnExtensionData::ModelInfo info{.dimensionType = in.OneOf({TwoD, ThreeD, ThreeD, Unknown}),
                                     .isRoot = true,
                                     .sheet = in.Maybe([&] { return AnySheet(in); })};
    in.Fill(info.modelType, info.annotationScale);
    Attach(in, component, info);
    // The model info is attached in every case, the mark for the active model about half the time,
    // and its flag may be false.
    if (in.OneIn(2))
        Attach(in, component, DgnExtensionData::ActiveModel{in.Any<bool>()});
}

} // namespace fuzz
