#pragma once

#include "package/CameraDefinition.h"
#include "package/io/JsonWriter.h"

namespace zantrell::nimbrel::package {

/// Writes the definition as it was given, in the one form that the scene and the manifest share.
void WriteCamera(JsonWriter& json, CameraDefinition const& camera);

} // namespace zantrell::nimbrel::package
