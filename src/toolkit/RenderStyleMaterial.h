// What is kept of the host's render styles, by style id.
#pragma once

#include "extension_data/Materials.h"
#include "package/SimpleMaterial.h"
#include "toolkit/IdMap.h"

namespace QMX {

struct RenderStyleMaterial {
    /// A ready-made material. Where there is one, `material` has its defaults.
    UTF8String trobelJson;
    zantrell::nimbrel::package::SimpleMaterial material;
    /// Of the texture that was set last.
    UTF8String texturePath;
    /// The textures that `trobelJson` names.
    std::vector<TrobelExtensionData::Trobel2JSONExtensionData::FileReference> fileReferences;
    /// The name, or the colour's text for a style without one.
    UTF8String label;
    UTF8String name;
};

using RenderStyleMaterialMap = IdMap<RenderStyleMaterial>;
using RenderStyleNameMap = IdMap<UTF8String>;
using RenderStylePropertyMap = IdMap<IdSet>;

} // namespace QMX
