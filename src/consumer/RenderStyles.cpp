/*
 * Records one render style in the consumer's context, under the style's id. A ready-made JSON
 * material attached to the style is preferred; otherwise one is converted from the style's own
 * values and its registered textures. If neither succeeds, the style still has its name on record
 * but no material.
 */
#include "consumer/RenderStyles.h"

#include "conversion/ConsumerContext.h"
#include "toolkit/MaterialConversion.h"
#include "toolkit/StandardAttributes.h"

namespace QMX {
namespace {

// The colour stands in only for a missing name. A style with neither keeps an empty label.
UTF8String LabelOf(IRenderStyle const& style, UTF8String const& name)
{
    Color color;
    if (name.IsEmpty() && IsSpecified(style.DiffuseColor(color)))
        return ExporterUtil::RgbText(color.Red(), color.Green(), color.Blue());
    return name;
}

// Empty JSON counts as no material. The record is untouched when this answers false, so the
// conversion can go on with it.
bool TakeReadyMadeMaterial(IRenderStyle const& style, RenderStyleMaterial& record)
{
    auto const data = ReadExtensionData<TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData>(style);
    if (!data || data->JSON().IsEmpty())
        return false;

    record.trobelJson = data->JSON();
    record.fileReferences = data->FileReferences();
    return true;
}

bool ConvertMaterial(IRenderStyle const& style, ObjectRegistry const& registry, RenderStyleMaterial& record)
{
    // A texture id that the style does not give becomes a null texture.
    auto const findTexture = [&](std::optional<UTF8String> const& id) {
        return id ? ExporterUtil::FindObject<IMaterialTexture>(registry, *id) : nullptr;
    };
    return MaterialUtil::MaterialFromRenderStyle(
        &style, findTexture(Ask(style, &IRenderStyle::DiffuseTextureId)),
        findTexture(Ask(style, &IRenderStyle::BumpTextureId)), record);
}

} // namespace

void RecordRenderStyle(IRenderStyle const& style, ConsumerContext& context)
{
    RenderStyleMaterial record;
    record.name = ToUTF8(style.Name());
    record.label = LabelOf(style, record.name);
    // Stores the plain name, not the label, so an unnamed style is recorded with an empty text.
    // This has to precede the moves below, which may empty the record.
    context.renderStyleNames.insert_or_assign(style.Id(), record.name);

    if (TakeReadyMadeMaterial(style, record)) {
        context.trobelMaterialStyleIds.insert(style.Id());
        context.renderStyleMaterials.try_emplace(style.Id(), std::move(record));
    } else if (ConvertMaterial(style, context.objectRegistry, record)) {
        context.renderStyleMaterials.try_emplace(style.Id(), std::move(record));
    }

    // A style without properties gets no entry.
    if (!style.Properties().IsEmpty())
        context.renderStyleProperties.try_emplace(style.Id(), style.Properties());
}

} // namespace QMX
