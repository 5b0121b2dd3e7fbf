/*
 * Finds the drawing colour of an occurrence from the overrides gathered earlier, the current sheet
 * and the material of a style. `RecordStyleOverrides` and `SetCurrentSheet` therefore have to run
 * before `ComputeColor`. Where no style or no material is found, the default `SheetColor` is the
 * answer.
 */
#include "sheet2d/SheetColors.h"

#include "host/NumericConverter.h"
#include "host/Structure.h"

namespace QMX {
namespace {

using zantrell::nimbrel::package::SimpleMaterial;

constexpr std::uint8_t kFull = 0xFF;

std::uint8_t ToByte(float fraction)
{
    // The half rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. At 1 it is left out, since
    // 255.5 would pass the top of the range.
    return NumericConverter::FloatToUChar(fraction * kFull + (fraction < 1 ? 0.5F : 0));
}

} // namespace

void SheetColors::RecordStyleOverrides(IAssembly const& assembly)
{
    if (assembly.ChildIds().IsEmpty())
        return;
    for (StyleOverride const& entry : assembly.StyleOverrides())
        styleOverrides_.Insert(entry.path, {NetStylesKind::Override, entry.styles.styleIds});
}

SheetColor SheetColors::ComputeColor(IStyledObject const& object, IdSet const& path) const
{
    NetStylesInfo const net =
        path.IsEmpty() ? NetStylesInfo()
                       : NetAttributeUtil::ComputeNetStyles(currentSheet_, path, styleOverrides_, registry_);
    // An empty path yields no net styles, so it ends up with the object's own.
    IdSet const& styleIds = net.styleIds.IsEmpty() ? object.Styles() : net.styleIds;
    return styleIds.IsEmpty() ? SheetColor() : ColorOfStyle(styleIds.First());
}

SheetColor SheetColors::ColorOfStyle(UTF8String const& styleId) const
{
    RenderStyleMaterial const* const style = FindIn(materials_, styleId);
    if (style == nullptr)
        return {};

    auto const& diffuse = style->material.getColor(SimpleMaterial::ColorType::Diffuse);
    SheetColor const color{ToByte(diffuse.r), ToByte(diffuse.g), ToByte(diffuse.b), ToByte(diffuse.a)};
    bool const isWhite = color.red == kFull && color.green == kFull && color.blue == kFull;
    return isWhite ? SheetColor{.alpha = color.alpha} : color;
}

} // namespace QMX
