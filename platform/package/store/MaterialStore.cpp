/*
 * Collects materials with their textures and decals. Textures wait in `pendingTextures_` until the
 * next material or decal takes the whole list, so they have to be added before their owner, and a
 * decal after its material. A material's number is its place in `records_`, and `byName_` leads
 * from names to these numbers.
 */
#include "package/store/MaterialStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zantrell::nimbrel::package {

namespace {

using Json = nlohmann::json;

bool IsFalseAt(Json const& json, char const* path)
{
    Json::json_pointer const pointer(path);
    // A missing value does not count as false, so a material that says nothing about its sides is
    // not made two-sided here.
    if (!json.contains(pointer))
        return false;
    Json const& value = json[pointer];
    return value.is_boolean() ? !value.get<bool>() : value == 0;
}

/// Of a material in another form only the sidedness is read: ignoring that would make faces vanish.
bool SaysTwoSided(std::string const& text)
{
    // With exceptions turned off, malformed text yields a discarded value in which nothing is
    // found, so the answer is false.
    Json const json = Json::parse(text, nullptr, false);
    auto const materials = json.find("materials");
    auto const showsBackFaces = [](Json const& material) {
        return IsFalseAt(material, "/properties/booleans/generic_backface_cull/values/0");
    };
    return IsFalseAt(json, "/IsSingleSided") ||
           (materials != json.end() && std::any_of(materials->begin(), materials->end(), showsBackFaces));
}

SimpleMaterial LookOf(std::string const& json)
{
    if (std::optional<SimpleMaterial> known = SimpleMaterial::fromJSON(json))
        return std::move(*known);
    SimpleMaterial plain;
    plain.setFlag(SimpleMaterial::FlagType::TwoSided, SaysTwoSided(json));
    return plain;
}

TextureRecord const* DiffuseMapOf(MaterialRecord const& material)
{
    std::string const& name = material.look.getTextureMap(SimpleMaterial::TextureType::Diffuse).str();
    for (TextureRecord const* texture : material.source.textures) {
        // The texture's name goes through `WellFormed` before it is compared with the name in the
        // look. Textures without a MIME type are passed over, and the first match wins.
        if (!name.empty() && core::string::WellFormed(texture->name) == name && texture->mimeType != nullptr)
            return texture;
    }
    return nullptr;
}

} // namespace

bool MaterialStore::AddTexture(std::string const& path, std::string const& name)
{
    TextureRecord const* const texture = textures_.Add(path, name);
    // A texture added twice for the same owner is listed once.
    if (texture != nullptr && std::ranges::find(pendingTextures_, texture) == pendingTextures_.end())
        pendingTextures_.push_back(texture);
    return texture != nullptr;
}

bool MaterialStore::AddMaterial(std::string const& json, std::string const& name)
{
    // Taken before the name is checked, so the textures of a refused material do not pass to the
    // next one.
    MaterialSource source{json, std::exchange(pendingTextures_, {})};
    if (!byName_.try_emplace(name, static_cast<std::uint32_t>(records_.size())).second)
        return false;

    records_.push_back({.name = name, .source = std::move(source), .look = LookOf(json)});
    records_.back().diffuseMap = DiffuseMapOf(records_.back());
    return true;
}

bool MaterialStore::AddDecal(std::string const& materialName, std::string const& json)
{
    MaterialSource decal{json, std::exchange(pendingTextures_, {})};
    std::optional<std::uint32_t> const material = Find(materialName);
    // The same JSON with the same textures is kept once per material; a repeat still answers true,
    // because the material exists.
    if (material && knownDecals_.emplace(*material, json, decal.textures).second)
        records_[*material].decals.push_back(std::move(decal));
    return material.has_value();
}

std::optional<std::uint32_t> MaterialStore::Find(std::string const& name) const
{
    auto const found = byName_.find(name);
    return found != byName_.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace zantrell::nimbrel::package
