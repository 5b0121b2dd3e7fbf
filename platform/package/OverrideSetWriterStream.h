#pragma once

#include "package/OverrideSet.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zantrell::nimbrel::package {

/// Writes one set at a time. Calls outside `beginSet` and `endSet` have no effect.
class OverrideSetWriterStream {
public:
    explicit OverrideSetWriterStream(std::vector<OverrideSet>& sets) : sets_(sets) {}

    /// Drops a set that was not ended.
    void beginSet();
    /// Viewpoints refer to the set by `index`. False when no set was begun.
    bool endSet(std::uint32_t& index);

    void beginMaterialOverrides() {}
    void addMaterialOverride(std::int64_t databaseId, UTF8String const& materialName);
    void endMaterialOverrides() {}

    /// The flags of the nodes that have no override.
    void setDefaultFlags(OverrideFlags flags);
    void beginFlagOverrides() {}
    void addFlagOverride(std::int64_t databaseId, OverrideFlags flags);
    void endFlagOverrides() {}

private:
    std::vector<OverrideSet>& sets_;
    std::optional<OverrideSet> open_;
};

} // namespace zantrell::nimbrel::package
