// Materials in the viewer's JSON format. A text that cannot be used runs the assertion hook and answers
// false, with `out` unchanged; nothing is thrown.
#pragma once

#include "package/SimpleMaterial.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

namespace QMX {

class IUniverse;

namespace MaterialUtil {

using zantrell::nimbrel::package::SimpleMaterial;
using PackageString = zantrell::nimbrel::package::UTF8String;

/// Clears the transparent flag of the caller's material.
void ToOpaqueJSON(SimpleMaterial& material, PackageString& out);

/// Makes the material the one that lies under decals: grey, then whatever the universe's
/// "DecalGlobalRenderStyle" says. What was applied before a failure stays.
bool ApplyDecalGlobalRenderStyle(SimpleMaterial& material, IUniverse const* universe);

/// Reads `{"values": [{"r": 1, "g": 0, "b": 0, "a": 1}]}`, where the last of each component wins.
/// A component that is no number answers false and leaves the material alone.
bool ReadColorValues(nlohmann::json const& node, SimpleMaterial::ColorType type, SimpleMaterial& material);

/// `{"material": ..., "uv": ...}`: a decal and the texture coordinates that place it.
bool MaterialWithUVJSON(SimpleMaterial const& material, std::uint32_t uv, PackageString& out);

/// The material's text with its back faces culled or not.
bool ApplySingleSided(std::string_view json, bool singleSided, PackageString& out);

/// Sets every "generic_backface_cull" of the document, and answers whether there was one.
bool HasBackfaceCulling(nlohmann::json& document, bool singleSided);

} // namespace MaterialUtil
} // namespace QMX
