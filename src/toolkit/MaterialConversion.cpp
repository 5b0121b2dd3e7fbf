/*
 * Builds scene materials from the host's render styles and textures. MaterialFromRenderStyle
 * combines colours, up to two textures and opacity, while MaterialFromTexture lays a single
 * texture over a given base. Both work on a local material and move it into the record at the end,
 * but the texture's path is written to the record as soon as it is read.
 */
#include "toolkit/MaterialConversion.h"

#include "host/NumericConverter.h"
#include "host/StringUtil.h"
#include "toolkit/Paths.h"

namespace QMX::MaterialUtil {
namespace {

using NumericConverter::DoubleToFloat;
using ColorType = SimpleMaterial::ColorType;
using FlagType = SimpleMaterial::FlagType;
using ScalarType = SimpleMaterial::ScalarType;
using TextureType = SimpleMaterial::TextureType;

/// Answers whether the style has a diffuse colour. Without one its other colours do not count.
bool SetColors(IRenderStyle const& style, SimpleMaterial& material)
{
    auto const set = [&](ColorType type, auto query) {
        std::optional<Color> const color = Ask(style, query);
        if (color)
            material.setColor(type, ToPackageColor(*color));
        return color.has_value();
    };
    // The diffuse colour is a gate: without it the function returns before the other three are
    // asked for, and the material keeps its defaults for them.
    if (!set(ColorType::Diffuse, &IRenderStyle::DiffuseColor))
        return false;
    set(ColorType::Specular, &IRenderStyle::SpecularColor);
    set(ColorType::Ambient, &IRenderStyle::AmbientColor);
    set(ColorType::Emissive, &IRenderStyle::EmissiveColor);
    return true;
}

/// Puts the texture's path into the record, and answers its file name.
std::optional<UTF8String> TakeTextureFile(IMaterialTexture const& texture, RenderStyleMaterial& record)
{
    std::optional<UTF16String> path = Ask(texture, &IMaterialTexture::FilePath);
    if (!path)
        return std::nullopt;
    // Done in place before both uses, so the stored path and the file name come from the same
    // converted text.
    ExporterUtil::ToForwardSlashes(*path);
    record.texturePath = ToUTF8(*path);
    return ToUTF8(StringUtil::ExtractFileName(*path));
}

void SetTextureFile(UTF8String const& fileName, TextureType type, SimpleMaterial& material)
{
    material.setName(fileName.View());
    material.setTextureMap(type, fileName.View());
}

void SetTexturePlacement(IMaterialTexture const& texture, TextureType type, SimpleMaterial& material)
{
    std::optional<UV> const scale = Ask(texture, &IMaterialTexture::Scale);
    // Without a scale the offset, rotation and repeat are ignored as well.
    if (!scale)
        return;

    UV const offset = Ask(texture, &IMaterialTexture::Offset).value_or(UV());
    double const rotation = Ask(texture, &IMaterialTexture::Rotation).value_or(0);
    material.setTextureTransform(type,
                                 {DoubleToFloat(scale->u), DoubleToFloat(scale->v), DoubleToFloat(offset.u),
                                  DoubleToFloat(offset.v), DoubleToFloat(rotation)});

    UV repeat;
    // Both repeats must be specified, or the sampler state stays as it was. A repeat of 0 or less
    // turns repetition off in that direction.
    if (IsSpecified(texture.URepeat(repeat.u)) && IsSpecified(texture.VRepeat(repeat.v)))
        material.setSamplerState(type, {repeat.u > 0, repeat.v > 0});
}

} // namespace

zantrell::nimbrel::package::Color ToPackageColor(Color const& color)
{
    return {DoubleToFloat(color.FractionRed()), DoubleToFloat(color.FractionGreen()),
            DoubleToFloat(color.FractionBlue()), DoubleToFloat(color.FractionAlpha())};
}

bool MaterialFromRenderStyle(IRenderStyle const* style, IMaterialTexture const* diffuseTexture,
                             IMaterialTexture const* bumpTexture, RenderStyleMaterial& record)
{
    if (!style)
        return false;

    SimpleMaterial material;
    bool const hasColor = SetColors(*style, material);
    // This test must precede the texture calls, which write to the record: a false answer has to
    // leave it untouched.
    if (!hasColor && !diffuseTexture && !bumpTexture)
        return false;

    // The order matters. Each call replaces the material's name and the record's path, so when
    // both textures have a file, those of the bump texture remain.
    SetTextureMap(diffuseTexture, TextureType::Diffuse, material, record);
    SetTextureMap(bumpTexture, TextureType::Bump, material, record);
    if (auto const opacity = Ask(*style, &IRenderStyle::Opacity)) {
        // An opacity of 0.5 sets the flag and one of exactly 1 clears it. A style that gives no
        // opacity leaves both properties alone.
        material.setFlag(FlagType::Transparent, *opacity != 1);
        material.setScalarProperty(ScalarType::Opacity, DoubleToFloat(*opacity));
    }
    record.material = std::move(material);
    return true;
}

void SetTextureMap(IMaterialTexture const* texture, TextureType type, SimpleMaterial& material,
                   RenderStyleMaterial& record)
{
    if (!texture)
        return;
    // A texture without a file path still has its placement applied.
    if (auto const fileName = TakeTextureFile(*texture, record))
        SetTextureFile(*fileName, type, material);
    SetTexturePlacement(*texture, type, material);
}

bool MaterialFromTexture(IMaterialTexture const* texture, RenderStyleMaterial& record,
                         SimpleMaterial const& base)
{
    auto const fileName = texture ? TakeTextureFile(*texture, record) : std::nullopt;
    if (!fileName || fileName->IsEmpty())
        return false;

    // A copy, so the caller's base keeps its own name and texture and can serve for further
    // decals.
    SimpleMaterial material = base;
    SetTextureFile(*fileName, TextureType::Diffuse, material);
    if (auto const opacity = Ask(*texture, &IMaterialTexture::Opacity))
        material.setScalarProperty(ScalarType::Opacity, DoubleToFloat(*opacity));
    // Set whatever the opacity is, even 1, unlike in MaterialFromRenderStyle.
    material.setFlag(FlagType::Transparent, true);
    material.setSamplerState(TextureType::Diffuse, {.repeatU = false, .repeatV = false});
    record.material = std::move(material);
    return true;
}

} // namespace QMX::MaterialUtil
