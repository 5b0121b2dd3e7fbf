#pragma once

#include "package/CameraDefinition.h"
#include "package/io/JsonWriter.h"

#include <vector>

namespace zantrell::nimbrel::package::gltf {

/// One glTF camera for each definition, under the same index. Where it stands is up to its node.
void WriteCameras(JsonWriter& json, std::vector<CameraDefinition> const& cameras, double metresPerUnit);

} // namespace zantrell::nimbrel::package::gltf
