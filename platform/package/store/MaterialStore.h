#pragma once

#include "package/SimpleMaterial.h"
#include "package/store/TextureStore.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zantrell::nimbrel::package {

/// A material or a decal as it was handed over.
struct MaterialSource {
    std::string json;
    std::vector<TextureRecord const*> textures;
};

struct MaterialRecord {
    std::string name;
    MaterialSource source;
    std::vector<MaterialSource> decals;
    SimpleMaterial look;                       ///< What is understood of the JSON.
    TextureRecord const* diffuseMap = nullptr; ///< Null unless there is one that glTF can show.
};

class MaterialStore {
public:
    explicit MaterialStore(PackageFolder& folder) : textures_(folder) {}

    bool AddTexture(std::string const& path, std::string const& name);
    bool AddMaterial(std::string const& json, std::string const& name);
    bool AddDecal(std::string const& materialName, std::string const& json);

    /// The material's place in `All`.
    std::optional<std::uint32_t> Find(std::string const& name) const;
    std::deque<MaterialRecord> const& All() const { return records_; }
    std::deque<TextureRecord> const& Textures() const { return textures_.All(); }
    void SyncTextureFolder() const { textures_.SyncFolder(); }

private:
    TextureStore textures_;
    std::vector<TextureRecord const*> pendingTextures_;
    std::deque<MaterialRecord> records_;
    std::unordered_map<std::string, std::uint32_t> byName_;
    std::set<std::tuple<std::uint32_t, std::string, std::vector<TextureRecord const*>>> knownDecals_;
};

} // namespace zantrell::nimbrel::package
