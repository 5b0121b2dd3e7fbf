#pragma once

#include "package/Types.h"

#include <array>
#include <cstddef>
#include <optional>

namespace zantrell::nimbrel::package {

/// Fractions from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    friend bool operator==(Color const&, Color const&) = default;
};

/// Applied to texture coordinates in this order: scale, anticlockwise rotation in radians, offset.
struct TextureTransform {
    float scaleU = 1, scaleV = 1, offsetU = 0, offsetV = 0, rotation = 0;

    friend bool operator==(TextureTransform const&, TextureTransform const&) = default;
};

/// A texture that does not repeat is clamped to its edge.
struct SamplerState {
    bool repeatU = true, repeatV = true;

    friend bool operator==(SamplerState const&, SamplerState const&) = default;
};

/// A new material is light grey, matt, opaque and single-sided, without a name or textures.
class SimpleMaterial {
public:
    enum class ColorType { Ambient = 0, Diffuse = 1, Specular = 2, Emissive = 3 };
    /// Glossiness is a Phong exponent; an opacity of 1 is opaque.
    enum class ScalarType { Glossiness = 0, Opacity = 1 };
    enum class FlagType { TwoSided = 1, Transparent = 2 };
    enum class TextureType { Diffuse = 0, Bump = 3 };

    void setName(UTF8String const& name) { name_ = name; }
    UTF8String const& getName() const { return name_; }

    void setColor(ColorType type, Color const& color) { colors_[static_cast<std::size_t>(type)] = color; }
    Color const& getColor(ColorType type) const { return colors_[static_cast<std::size_t>(type)]; }

    void setScalarProperty(ScalarType type, float value) { scalars_[static_cast<std::size_t>(type)] = value; }
    float getScalarProperty(ScalarType type) const { return scalars_[static_cast<std::size_t>(type)]; }

    void setFlag(FlagType type, bool value) { flags_[Slot(type)] = value; }
    bool getFlag(FlagType type) const { return flags_[Slot(type)]; }

    /// The name is the one under which `MaterialWriterStream::addTexture` is given the file.
    void setTextureMap(TextureType type, UTF8String const& name) { maps_[Slot(type)].name = name; }
    UTF8String const& getTextureMap(TextureType type) const { return maps_[Slot(type)].name; }

    void setTextureTransform(TextureType type, TextureTransform const& transform)
    {
        maps_[Slot(type)].transform = transform;
    }
    TextureTransform const& getTextureTransform(TextureType type) const
    {
        return maps_[Slot(type)].transform;
    }

    void setSamplerState(TextureType type, SamplerState const& state) { maps_[Slot(type)].sampler = state; }
    SamplerState const& getSamplerState(TextureType type) const { return maps_[Slot(type)].sampler; }

    /// The text for `MaterialWriterStream::writeSingleMaterial`: one well-formed JSON object.
    UTF8String toJSON() const;

    /// The material that `toJSON` wrote, or nothing for a text of another form.
    static std::optional<SimpleMaterial> fromJSON(UTF8String const& text);

    friend bool operator==(SimpleMaterial const&, SimpleMaterial const&) = default;

private:
    struct Map {
        UTF8String name;
        TextureTransform transform;
        SamplerState sampler;

        friend bool operator==(Map const&, Map const&) = default;
    };

    static std::size_t Slot(FlagType type) { return type == FlagType::TwoSided ? 0 : 1; }
    static std::size_t Slot(TextureType type) { return type == TextureType::Diffuse ? 0 : 1; }

    UTF8String name_;
    std::array<Color, 4> colors_{Color{}, Color{0.8F, 0.8F, 0.8F, 1}, Color{}, Color{}};
    std::array<float, 2> scalars_{0, 1};
    std::array<bool, 2> flags_{};
    std::array<Map, 2> maps_;
};

} // namespace zantrell::nimbrel::package
