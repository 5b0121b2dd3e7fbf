/*
 * Appends the sidedness suffix to material keys, and finds entries by a key with or without it.
 */
#include "kpx/materials/MaterialKeys.h"

#include <algorithm>

namespace QMX {

namespace {

constexpr std::string_view kSingleSided = "SingleSided";

std::string_view BaseKey(std::string_view key)
{
    // Without the suffix, find gives npos and the whole key is kept. "12_34SingleSided" becomes
    // "12_34", so further ids remain part of the key.
    return key.substr(0, key.find(kSingleSided));
}

template <class T>
T const* LookUp(std::string_view key, IdMap<T> const* map)
{
    if (!map)
        return nullptr;
    // The exact key goes first, so an entry stored with the suffix wins over one without it.
    T const* const found = FindIn(*map, key);
    return found ? found : FindIn(*map, BaseKey(key));
}

} // namespace

UTF8String KeyWithSidedness(std::string_view key, bool singleSided)
{
    return singleSided ? UTF8String(key) + kSingleSided : UTF8String(key);
}

UTF8String const* MaterialIdOfKey(std::string_view key, IdSet const& ids)
{
    auto const found = std::find(ids.begin(), ids.end(), BaseKey(key));
    // The pointer leads into the caller's list and lives no longer than that element.
    return found != ids.end() ? &*found : nullptr;
}

IdSet const& LookUpMaterialProperties(std::string_view key, RenderStylePropertyMap const* properties)
{
    IdSet const* const ids = LookUp(key, properties);
    return ids ? *ids : IdSet::Empty();
}

RenderStyleMaterial const* LookUpRenderStyleMaterial(std::string_view key,
                                                     RenderStyleMaterialMap const* materials)
{
    return LookUp(key, materials);
}

} // namespace QMX
