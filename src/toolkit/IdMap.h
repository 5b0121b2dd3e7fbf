#pragma once

#include "host/Strings.h"

#include <unordered_map>

namespace QMX {

/// A hash map by id that can be searched with a view. Its order must never reach an output.
template <class T>
using IdMap = std::unordered_map<UTF8String, T, HashUtil::AStringHash, std::equal_to<>>;

/// What any kind of map holds under the key, or null.
template <class Map, class Key>
auto* FindIn(Map& map, Key const& key)
{
    auto const found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

} // namespace QMX
