// What the materials of a package look like.
#pragma once

#include "host/Color.h"
#include "toolkit/RenderStyleMaterial.h"

namespace QMX {

/// The two built-in materials, both two-sided.
zantrell::nimbrel::package::SimpleMaterial DefaultColorMaterial(Color const& color);
zantrell::nimbrel::package::SimpleMaterial TransparentMaterial();

inline constexpr std::string_view kTransparentMaterialText = "0, 200, 200 (85% Transparent)";

/// The text of a style's material, or for null of a plain one. A ready-made material keeps its own name.
zantrell::nimbrel::package::UTF8String MaterialJsonOf(RenderStyleMaterial const* style, bool singleSided,
                                                      std::string_view displayName);

} // namespace QMX
