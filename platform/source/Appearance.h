// Styles, textures and materials in memory.
#pragma once

#include "host/Appearance.h"
#include "source/MaterialFacts.h"
#include "source/Object.h"

namespace source {

// An empty member means that the value was never given, which differs from a given one such as an
// opacity of 0.
struct StyleFacts {
    std::optional<QMX::Color> diffuse;
    std::optional<QMX::Color> ambient;
    std::optional<QMX::Color> emissive;
    std::optional<QMX::Color> specular;
    std::optional<double> opacity;
    std::optional<UTF8String> diffuseTextureId;
    std::optional<UTF8String> bumpTextureId;
};

// Answers from facts fixed at construction: there is no setter, and each getter passes its
// optional and the caller's variable to `QMX::Answer`, whose result tells whether the value is
// specified. Textures are named by id only; finding them is left to the caller.
class Style final : public Object<Style, QMX::IRenderStyle> {
public:
    Style(UTF8String id, StyleFacts facts) : Object(std::move(id)), facts_(std::move(facts)) {}

    IsValueSpecifiedEnum DiffuseColor(QMX::Color& color) const override
    {
        return QMX::Answer(facts_.diffuse, color);
    }
    IsValueSpecifiedEnum AmbientColor(QMX::Color& color) const override
    {
        return QMX::Answer(facts_.ambient, color);
    }
    IsValueSpecifiedEnum EmissiveColor(QMX::Color& color) const override
    {
        return QMX::Answer(facts_.emissive, color);
    }
    IsValueSpecifiedEnum SpecularColor(QMX::Color& color) const override
    {
        return QMX::Answer(facts_.specular, color);
    }
    IsValueSpecifiedEnum Opacity(double& opacity) const override
    {
        return QMX::Answer(facts_.opacity, opacity);
    }
    IsValueSpecifiedEnum DiffuseTextureId(UTF8String& id) const override
    {
        return QMX::Answer(facts_.diffuseTextureId, id);
    }
    IsValueSpecifiedEnum BumpTextureId(UTF8String& id) const override
    {
        return QMX::Answer(facts_.bumpTextureId, id);
    }

private:
    StyleFacts facts_;
};

// As in `StyleFacts`, empty means not given; no default such as a scale of 1 is filled in here.
// The path is UTF-16, unlike the texture ids of a style.
struct TextureFacts {
    std::optional<UTF16String> path;
    std::optional<QMX::UV> scale;
    std::optional<QMX::UV> offset;
    std::optional<double> rotation;
    std::optional<double> uRepeat;
    std::optional<double> vRepeat;
    std::optional<double> opacity;
    std::optional<QMX::TextureSourceEnum> source;
};

// One implementation for both texture interfaces, so `Texture` and `Decal` hold the same facts but
// remain distinct types. Because of `override`, an interface can be used here only if it declares
// all of these queries with the same signatures.
template <class Interface>
class TextureOf final : public Object<TextureOf<Interface>, Interface> {
public:
    TextureOf(UTF8String id, TextureFacts facts)
        : Object<TextureOf, Interface>(std::move(id)), facts_(std::move(facts))
    {}

    IsValueSpecifiedEnum TextureSource(QMX::TextureSourceEnum& source) const override
    {
        return QMX::Answer(facts_.source, source);
    }
    IsValueSpecifiedEnum FilePath(UTF16String& path) const override { return QMX::Answer(facts_.path, path); }
    IsValueSpecifiedEnum Offset(QMX::UV& offset) const override { return QMX::Answer(facts_.offset, offset); }
    IsValueSpecifiedEnum Scale(QMX::UV& scale) const override { return QMX::Answer(facts_.scale, scale); }
    IsValueSpecifiedEnum Rotation(double& angle) const override
    {
        return QMX::Answer(facts_.rotation, angle);
    }
    IsValueSpecifiedEnum URepeat(double& repeat) const override
    {
        return QMX::Answer(facts_.uRepeat, repeat);
    }
    IsValueSpecifiedEnum VRepeat(double& repeat) const override
    {
        return QMX::Answer(facts_.vRepeat, repeat);
    }
    IsValueSpecifiedEnum Opacity(double& opacity) const override
    {
        return QMX::Answer(facts_.opacity, opacity);
    }

private:
    TextureFacts facts_;
};

using Texture = TextureOf<QMX::IMaterialTexture>;
using Decal = TextureOf<QMX::IDecalMaterialTexture>;

// Filled step by step, unlike `Style`: each setter sets one member and returns the material, so
// calls can be chained. The four `As...` methods share `data_`, so a material is a layer, a layer
// set, a profile set or a piece set, but not two of them; the last call decides.
class Material final : public StyledObject<Material, QMX::IMaterial> {
public:
    using StyledObject::StyledObject;

    Material& Described(std::string_view text) { return Set(description_, QMX::ToUTF16(text)); }
    // Takes its facts by value to move them on; the other three read theirs through a reference.
    Material& AsLayer(MaterialLayerFacts facts) { return Set(data_, MakeLayerData(std::move(facts))); }
    Material& AsLayerSet(LayerSetFacts const& facts) { return Set(data_, MakeLayerSetData(facts)); }
    Material& AsProfileSet(MaterialSetFacts const& facts) { return Set(data_, MakeProfileSetData(facts)); }
    Material& AsPieceSet(MaterialSetFacts const& facts) { return Set(data_, MakePieceSetData(facts)); }

    IsValueSpecifiedEnum Description(UTF16String& text) const override
    {
        return QMX::Answer(description_, text);
    }
    // Null until one of the `As...` methods was called. The material keeps ownership, so the
    // pointer must not be used after the material is gone or a later `As...` call has replaced the
    // data.
    QMX::IMaterialData const* MaterialData() const override { return data_.get(); }

private:
    std::optional<UTF16String> description_;
    std::unique_ptr<QMX::IMaterialData> data_;
};

} // namespace source
