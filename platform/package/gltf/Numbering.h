#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace zantrell::nimbrel::package::gltf {

/// Numbers keys from 0 in the order in which they are first asked for, as glTF's arrays need.
template <class Key>
class Numbering {
public:
    std::uint32_t Of(Key const& key)
    {
        auto const [entry, isNew] = numbers_.try_emplace(key, static_cast<std::uint32_t>(keys_.size()));
        if (isNew)
            keys_.push_back(key);
        return entry->second;
    }

    std::vector<Key> const& Keys() const { return keys_; }

private:
    std::map<Key, std::uint32_t> numbers_;
    std::vector<Key> keys_;
};

} // namespace zantrell::nimbrel::package::gltf
