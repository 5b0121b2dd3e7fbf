// Render styles, their textures, and materials.
#pragma once

#include "host/Color.h"
#include "host/Object.h"

namespace QMX {

class IMaterialData;

class IRenderStyle : public ObjectOfKind<IRenderStyle, IObject, ObjectKind::RenderStyle> {
public:
    virtual IsValueSpecifiedEnum DiffuseColor(Color& color) const = 0;
    virtual IsValueSpecifiedEnum AmbientColor(Color& color) const = 0;
    virtual IsValueSpecifiedEnum EmissiveColor(Color& color) const = 0;
    virtual IsValueSpecifiedEnum SpecularColor(Color& color) const = 0;
    /// 1 is opaque.
    virtual IsValueSpecifiedEnum Opacity(double& opacity) const = 0;

    virtual IsValueSpecifiedEnum DiffuseTextureId(UTF8String& id) const = 0;
    virtual IsValueSpecifiedEnum BumpTextureId(UTF8String& id) const = 0;
};

enum class TextureSourceEnum { Unknown = 0, File = 1, Procedural = 2 };

class IMaterialTexture : public ObjectOfKind<IMaterialTexture, IObject, ObjectKind::MaterialTexture,
                                             ObjectKind::DecalMaterialTexture> {
public:
    virtual IsValueSpecifiedEnum TextureSource(TextureSourceEnum& source) const = 0;
    virtual IsValueSpecifiedEnum FilePath(UTF16String& path) const = 0;

    virtual IsValueSpecifiedEnum Offset(UV& offset) const = 0;
    virtual IsValueSpecifiedEnum Scale(UV& scale) const = 0;
    virtual IsValueSpecifiedEnum Rotation(double& angle) const = 0;
    /// Above 0 when the picture repeats in that direction.
    virtual IsValueSpecifiedEnum URepeat(double& repeat) const = 0;
    virtual IsValueSpecifiedEnum VRepeat(double& repeat) const = 0;
    virtual IsValueSpecifiedEnum Opacity(double& opacity) const = 0;
};

/// A picture laid over a body's style.
class IDecalMaterialTexture
    : public ObjectOfKind<IDecalMaterialTexture, IMaterialTexture, ObjectKind::DecalMaterialTexture> {};

/// What a body is made of. Its styles say what that looks like.
class IMaterial : public ObjectOfKind<IMaterial, IStyledObject, ObjectKind::Material> {
public:
    virtual IsValueSpecifiedEnum Description(UTF16String& description) const = 0;
    /// Null for a plain material; see "host/MaterialData.h".
    virtual IMaterialData const* MaterialData() const { return nullptr; }
};

} // namespace QMX
