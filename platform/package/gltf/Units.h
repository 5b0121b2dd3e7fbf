#pragma once

#include <string_view>

namespace zantrell::nimbrel::package::gltf {

/// 1 for a name that is not that of a unit of length.
double MetresPerUnit(std::string_view name);

} // namespace zantrell::nimbrel::package::gltf
