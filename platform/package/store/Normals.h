#pragma once

#include "package/store/OpenGeometry.h"

namespace zantrell::nimbrel::package {

/// Gives every normal of a compacted geometry the length 1, as glTF demands. One that has no direction takes
/// that of the triangles around its vertex.
void MendNormals(OpenGeometry& geometry);

} // namespace zantrell::nimbrel::package
