#pragma once

#include "package/gltf/Numbering.h"
#include "package/io/JsonWriter.h"
#include "package/store/GeometryRecord.h"
#include "package/store/MaterialStore.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace zantrell::nimbrel::package::gltf {

inline constexpr char kTextureTransformExtension[] = "KHR_texture_transform";

/// The glTF materials: the package's in the order written, then the variants that some geometry needs.
class MaterialTable {
public:
    explicit MaterialTable(MaterialStore const& store) : store_(store) {}

    /// Nothing when no material has the index for its name.
    std::optional<std::uint32_t> MaterialFor(GeometryRecord const& geometry, std::uint32_t materialIndex);

    /// Writes the materials with their textures, samplers and images.
    void Write(JsonWriter& json);
    bool UsesTextureTransform() const { return usesTextureTransform_; }

private:
    enum class Variant {
        AsWritten,
        Untextured, ///< glTF forbids a texture on geometry without texture coordinates.
        White,      ///< glTF multiplies the colours of vertices by the material's.
    };
    using Sampler = std::pair<bool, bool>;
    using Texture = std::pair<std::uint32_t, std::uint32_t>;

    void WriteMaterial(JsonWriter& json, MaterialRecord const& material, Variant variant);
    void WriteSurface(JsonWriter& json, MaterialRecord const& material, Variant variant);
    void WriteDiffuseMap(JsonWriter& json, MaterialRecord const& material);
    void WriteTextures(JsonWriter& json) const;

    MaterialStore const& store_;
    Numbering<std::pair<std::uint32_t, Variant>> variants_;
    Numbering<TextureRecord const*> images_;
    Numbering<Sampler> samplers_;
    Numbering<Texture> textures_;
    bool usesTextureTransform_ = false;
};

} // namespace zantrell::nimbrel::package::gltf
