/*
 * Turns a material into a JSON object and back. Both directions walk the same tables of
 * enumerators and keys, so a property is written and read under one name. Colours, scalars and
 * flags are required when reading, while a texture map may be absent and then keeps its defaults.
 * Errors in the text surface as exceptions of the JSON library, which fromJSON turns into an empty
 * result.
 */
#include "package/SimpleMaterial.h"

#include "package/io/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace zantrell::nimbrel::package {

namespace {

using ColorType = SimpleMaterial::ColorType;
using FlagType = SimpleMaterial::FlagType;
using ScalarType = SimpleMaterial::ScalarType;
using TextureType = SimpleMaterial::TextureType;

// Ties an enumerator to its JSON key. A new entry in the colour, scalar or flag table also makes
// its key required, so texts written without it are no longer read.
template <class Type>
struct Member {
    Type type;
    char const* key;
};

// Written into each text and compared on reading, so that JSON of another form is turned down
// before its members are looked at.
constexpr char kForm[] = "SimpleMaterial";
constexpr Member<ColorType> kColors[] = {{ColorType::Ambient, "ambient"},
                                         {ColorType::Diffuse, "diffuse"},
                                         {ColorType::Specular, "specular"},
                                         {ColorType::Emissive, "emissive"}};
constexpr Member<ScalarType> kScalars[] = {{ScalarType::Glossiness, "glossiness"},
                                           {ScalarType::Opacity, "opacity"}};
constexpr Member<FlagType> kFlags[] = {{FlagType::TwoSided, "twoSided"},
                                       {FlagType::Transparent, "transparent"}};
constexpr Member<TextureType> kMaps[] = {{TextureType::Diffuse, "diffuseMap"},
                                         {TextureType::Bump, "bumpMap"}};

void WriteMap(JsonWriter& json, SimpleMaterial const& material, Member<TextureType> const& map)
{
    TextureTransform const& transform = material.getTextureTransform(map.type);
    SamplerState const& sampler = material.getSamplerState(map.type);
    json.Key(map.key).BeginObject();
    json.Member("name", material.getTextureMap(map.type));
    json.Member("scale", std::array{transform.scaleU, transform.scaleV});
    json.Member("offset", std::array{transform.offsetU, transform.offsetV});
    json.Member("rotation", transform.rotation);
    json.Member("repeat", std::array{sampler.repeatU, sampler.repeatV});
    json.EndObject();
}

/// A number that was not finite has been written as null.
float NumberOr(nlohmann::json const& value, float fallback)
{
    float const number = value.is_number() ? value.get<float>() : fallback;
    // The second test is for numbers that are finite in the text but not as a float, such as
    // 1e300.
    return std::isfinite(number) ? number : fallback;
}

Color ReadColor(nlohmann::json const& color)
{
    // An array with fewer than four elements makes `at` throw, which rejects the whole text. Only
    // an element that is no usable number gets a fallback: [null, 0.5, 0, null] becomes 0, 0.5, 0
    // with an alpha of 1.
    return {NumberOr(color.at(0), 0), NumberOr(color.at(1), 0), NumberOr(color.at(2), 0),
            NumberOr(color.at(3), 1)};
}

void ReadMap(nlohmann::json const& map, TextureType type, SimpleMaterial& material)
{
    nlohmann::json const& scale = map.at("scale");
    nlohmann::json const& offset = map.at("offset");
    nlohmann::json const& repeat = map.at("repeat");
    material.setTextureMap(type, map.at("name").get<std::string>());
    // The fallbacks equal the defaults of TextureTransform; a scale of 0 instead of 1 would shrink
    // the texture coordinates to a point.
    material.setTextureTransform(type, {NumberOr(scale.at(0), 1), NumberOr(scale.at(1), 1),
                                        NumberOr(offset.at(0), 0), NumberOr(offset.at(1), 0),
                                        NumberOr(map.at("rotation"), 0)});
    material.setSamplerState(type, {repeat.at(0).get<bool>(), repeat.at(1).get<bool>()});
}

SimpleMaterial ReadMaterial(nlohmann::json const& json)
{
    SimpleMaterial material;
    material.setName(json.at("name").get<std::string>());
    for (auto const& [type, key] : kColors)
        material.setColor(type, ReadColor(json.at(key)));
    // The material is still new here, so its own values serve as fallbacks: 0 for glossiness and 1
    // for opacity.
    for (auto const& [type, key] : kScalars)
        material.setScalarProperty(type, NumberOr(json.at(key), material.getScalarProperty(type)));
    for (auto const& [type, key] : kFlags)
        material.setFlag(type, json.at(key).get<bool>());
    for (auto const& [type, key] : kMaps) {
        if (json.contains(key))
            ReadMap(json.at(key), type, material);
    }
    return material;
}

} // namespace

UTF8String SimpleMaterial::toJSON() const
{
    JsonWriter json;
    json.BeginObject().Member("form", kForm).Member("name", name_);
    for (auto const& [type, key] : kColors) {
        Color const& color = getColor(type);
        json.Member(key, std::array{color.r, color.g, color.b, color.a});
    }
    for (auto const& [type, key] : kScalars)
        json.Member(key, getScalarProperty(type));
    for (auto const& [type, key] : kFlags)
        json.Member(key, getFlag(type));
    for (Member<TextureType> const& map : kMaps) {
        // Compares the whole map, not just its name: a map without a name but with a changed scale
        // is still written, so that reading restores it.
        if (maps_[Slot(map.type)] != Map())
            WriteMap(json, *this, map);
    }
    return json.EndObject().Text();
}

std::optional<SimpleMaterial> SimpleMaterial::fromJSON(UTF8String const& text)
{
    try {
        nlohmann::json const json = nlohmann::json::parse(text.str());
        if (json.at("form").get<std::string>() == kForm)
            return ReadMaterial(json);
        return std::nullopt;
    } catch (nlohmann::json::exception const&) {
        // Reached for malformed JSON, a missing key or a value of the wrong type. The partly
        // filled material is local to ReadMaterial and is lost with it.
        return std::nullopt;
    }
}

} // namespace zantrell::nimbrel::package
