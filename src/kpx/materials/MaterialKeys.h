// A body names its material by a key: the id of a style, or one of the two keys below. A material's written
// key is that key, then "_" and an id for each further id of the body, then "SingleSided" where that holds.
#pragma once

#include "toolkit/RenderStyleMaterial.h"

#include <string_view>

namespace QMX {

inline constexpr std::string_view kDefaultColorKey = "DefaultColor";
inline constexpr std::string_view kTransparentMaterialKey = "IFCTransparentMaterialName";

/// The key, with "SingleSided" appended where asked for.
UTF8String KeyWithSidedness(std::string_view key, bool singleSided);

/// The id of the list that equals the key up to its first "SingleSided"; null when there is none.
UTF8String const* MaterialIdOfKey(std::string_view key, IdSet const& ids);

/// These two try the key as given, then up to its first "SingleSided". A null map holds nothing.
IdSet const& LookUpMaterialProperties(std::string_view key, RenderStylePropertyMap const* properties);
RenderStyleMaterial const* LookUpRenderStyleMaterial(std::string_view key,
                                                     RenderStyleMaterialMap const* materials);

} // namespace QMX
