// The host's styles and textures as materials of a scene package. A null object answers false.
#pragma once

#include "host/Appearance.h"
#include "toolkit/RenderStyleMaterial.h"

namespace QMX::MaterialUtil {

using zantrell::nimbrel::package::SimpleMaterial;

zantrell::nimbrel::package::Color ToPackageColor(Color const& color);

/// Fills the record's material and texture path. A style with neither a diffuse colour nor a texture answers
/// false and leaves the record alone.
bool MaterialFromRenderStyle(IRenderStyle const* style, IMaterialTexture const* diffuseTexture,
                             IMaterialTexture const* bumpTexture, RenderStyleMaterial& record);

/// Also names the material after the texture's file, whose path goes into the record.
void SetTextureMap(IMaterialTexture const* texture, SimpleMaterial::TextureType type,
                   SimpleMaterial& material, RenderStyleMaterial& record);

/// A decal: `base` with the texture on it, transparent and not repeated. False when it names no file.
bool MaterialFromTexture(IMaterialTexture const* texture, RenderStyleMaterial& record,
                         SimpleMaterial const& base);

} // namespace QMX::MaterialUtil
