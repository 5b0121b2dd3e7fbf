// What glTF has no place for.
#pragma once

#include "package/io/JsonWriter.h"
#include "package/store/Contents.h"

namespace zantrell::nimbrel::package::gltf {

/// Writes the document's member "extras".
void WriteExtras(JsonWriter& json, Contents const& contents);

/// Writes the members by which the document, a material or a decal lists a texture.
void WriteTextureEntry(JsonWriter& json, TextureRecord const& texture);

} // namespace zantrell::nimbrel::package::gltf
