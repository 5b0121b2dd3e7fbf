#pragma once

#include "package/io/JsonWriter.h"
#include "package/store/Contents.h"

namespace zantrell::nimbrel::package::gltf {

/// Writes the members of the glTF document. It is valid whatever the contents are.
void WriteDocument(JsonWriter& json, Contents const& contents);

} // namespace zantrell::nimbrel::package::gltf
