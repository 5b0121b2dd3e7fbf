#pragma once

#include "package/store/OpenGeometry.h"

namespace zantrell::nimbrel::package {

/// Leaves out every primitive that touches a position that is not usable, and then every vertex that nothing
/// uses. The others keep their order, and each gets an entry in every attribute that the geometry has.
/// False, with nothing changed, when an index lies beyond the vertices.
[[nodiscard]] bool Compact(OpenGeometry& geometry);

} // namespace zantrell::nimbrel::package
