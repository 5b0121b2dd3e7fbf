/*
 * Turns the package's materials into metallic-roughness ones and numbers the textures, samplers
 * and images that they use. MaterialFor runs first, while the meshes are written, and notes each
 * variant that a geometry calls for. Write then emits the stored materials, the variants after
 * them, and last the arrays that the diffuse maps have filled. A variant first asked for after
 * Write would have a number but no entry.
 */
#include "package/gltf/MaterialTable.h"

#include "package/gltf/Extras.h"
#include "package/gltf/Uri.h"
#include "package/store/Numbers.h"

namespace zantrell::nimbrel::package::gltf {

namespace {

using ColorType = SimpleMaterial::ColorType;
using ScalarType = SimpleMaterial::ScalarType;

constexpr auto kDiffuseMap = SimpleMaterial::TextureType::Diffuse;
constexpr Color kWhite{1, 1, 1, 1};

enum class Wrap { ClampToEdge = 33071, Repeat = 10497 };

int WrapMode(bool repeats)
{
    return static_cast<int>(repeats ? Wrap::Repeat : Wrap::ClampToEdge);
}

float Opacity(SimpleMaterial const& look)
{
    return Fraction(look.getScalarProperty(ScalarType::Opacity));
}

/// The roughness whose highlight is as wide as that of the Phong exponent.
float Roughness(SimpleMaterial const& look)
{
    // A negative exponent counts as 0, which gives a roughness of 1. An exponent of 30 gives 2 /
    // 32 = 1/16, whose fourth root is 0.5.
    float const exponent = std::max(look.getScalarProperty(ScalarType::Glossiness), 0.0F);
    return std::sqrt(std::sqrt(2 / (exponent + 2)));
}

/// The stored coordinates are mirrored in v, so the transform is put between two such mirrorings.
void WriteTextureTransform(JsonWriter& json, TextureTransform const& t)
{
    // Without rotation or offset, a scaleV of 2 maps v to 1 - 2(1 - v) = 2v - 1 between the
    // mirrorings, which is the offset 1 - 2 - 0 = -1 written here.
    double const angle = t.rotation;
    json.Key("extensions").BeginObject().Key(kTextureTransformExtension).BeginObject();
    json.Member("offset", std::array{t.offsetU - std::sin(angle) * t.scaleV,
                                     1 - std::cos(angle) * t.scaleV - t.offsetV});
    json.Member("rotation", t.rotation).Member("scale", std::array{t.scaleU, t.scaleV});
    json.EndObject().EndObject();
}

void WriteSource(JsonWriter& json, MaterialSource const& source)
{
    json.Member("json", source.json);
    json.ObjectsIfAny("textures", source.textures,
                      [&](TextureRecord const* texture) { WriteTextureEntry(json, *texture); });
}

} // namespace

std::optional<std::uint32_t> MaterialTable::MaterialFor(GeometryRecord const& geometry,
                                                        std::uint32_t materialIndex)
{
    std::optional<std::uint32_t> const material = store_.Find(std::to_string(materialIndex));
    if (!material)
        return std::nullopt;

    bool const isTextured = store_.All()[*material].diffuseMap != nullptr;
    // A textured material fits as it is when there are texture coordinates, a plain one when there
    // are no vertex colours. Otherwise vertex colours call for White; without them the trouble is
    // a map that lacks coordinates, so Untextured.
    if (isTextured ? geometry.uvSets > 0 : !geometry.hasColors)
        return material;
    Variant const variant = geometry.hasColors ? Variant::White : Variant::Untextured;
    // Variants are numbered behind the stored materials: with 5 stored, the first variant is 5 and
    // the second 6. Asking for the same pair again gives the same number, so geometries share it.
    return static_cast<std::uint32_t>(store_.All().size()) + variants_.Of({*material, variant});
}

void MaterialTable::Write(JsonWriter& json)
{
    if (store_.All().empty())
        return;

    json.Key("materials").BeginArray();
    for (MaterialRecord const& material : store_.All())
        WriteMaterial(json, material, Variant::AsWritten);
    for (auto const& [material, variant] : variants_.Keys())
        WriteMaterial(json, store_.All()[material], variant);
    json.EndArray();
    WriteTextures(json);
}

void MaterialTable::WriteMaterial(JsonWriter& json, MaterialRecord const& material, Variant variant)
{
    SimpleMaterial const& look = material.look;
    json.BeginObject().MemberIfSet("name", look.getName());
    WriteSurface(json, material, variant);

    Color const& glow = look.getColor(ColorType::Emissive);
    std::array const emissive{Fraction(glow.r), Fraction(glow.g), Fraction(glow.b)};
    if (emissive != decltype(emissive){})
        json.Member("emissiveFactor", emissive);
    // The opacity is also the alpha of the base colour, which glTF ignores unless the mode says to
    // blend.
    if (Opacity(look) < 1)
        json.Member("alphaMode", "BLEND");
    if (look.getFlag(SimpleMaterial::FlagType::TwoSided))
        json.Member("doubleSided", true);

    json.Key("extras").BeginObject().Member("id", material.name);
    // A variant keeps the id of its material but not the source or the decals, so these appear
    // once per material.
    if (variant == Variant::AsWritten) {
        WriteSource(json, material.source);
        json.ObjectsIfAny("decals", material.decals, [&](auto const& decal) { WriteSource(json, decal); });
    }
    json.EndObject().EndObject();
}

void MaterialTable::WriteSurface(JsonWriter& json, MaterialRecord const& material, Variant variant)
{
    // A diffuse map takes the place of the diffuse colour, which glTF would multiply it by.
    bool const showsMap = variant == Variant::AsWritten && material.diffuseMap != nullptr;
    // White lets vertex colours show unchanged, and Untextured falls back to the diffuse colour.
    Color const& base =
        showsMap || variant == Variant::White ? kWhite : material.look.getColor(ColorType::Diffuse);

    json.Key("pbrMetallicRoughness").BeginObject();
    json.Member("baseColorFactor",
                std::array{Fraction(base.r), Fraction(base.g), Fraction(base.b), Opacity(material.look)});
    if (showsMap)
        WriteDiffuseMap(json, material);
    json.Member("metallicFactor", 0).Member("roughnessFactor", Roughness(material.look)).EndObject();
}

void MaterialTable::WriteDiffuseMap(JsonWriter& json, MaterialRecord const& material)
{
    SamplerState const& state = material.look.getSamplerState(kDiffuseMap);
    // Materials that show the same map with the same wrapping share one texture. The transform is
    // no part of the key, since it is written at each reference.
    Texture const texture{images_.Of(material.diffuseMap), samplers_.Of({state.repeatU, state.repeatV})};
    json.Key("baseColorTexture").BeginObject().Member("index", textures_.Of(texture));

    TextureTransform const& transform = material.look.getTextureTransform(kDiffuseMap);
    if (transform != TextureTransform()) {
        usesTextureTransform_ = true;
        WriteTextureTransform(json, transform);
    }
    json.EndObject();
}

// An entry's place in its array is the number that Of handed out, so the keys must be written in
// order and in full.
void MaterialTable::WriteTextures(JsonWriter& json) const
{
    json.ObjectsIfAny("textures", textures_.Keys(), [&](Texture const& texture) {
        json.Member("source", texture.first).Member("sampler", texture.second);
    });
    json.ObjectsIfAny("samplers", samplers_.Keys(), [&](Sampler const& repeats) {
        json.Member("wrapS", WrapMode(repeats.first)).Member("wrapT", WrapMode(repeats.second));
    });
    json.ObjectsIfAny("images", images_.Keys(), [&](TextureRecord const* image) {
        json.Member("uri", ToUri(image->file)).Member("mimeType", image->mimeType);
    });
}

} // namespace zantrell::nimbrel::package::gltf
