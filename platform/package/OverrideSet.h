#pragma once

#include "package/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zantrell::nimbrel::package {

enum class OverrideFlags { Hidden = 1, Visible = 2 };

/// What a viewpoint changes on the nodes of a database id. Of two overrides of one id the later holds.
struct OverrideSet {
    struct MaterialOverride {
        std::int64_t databaseId;
        UTF8String materialName;
    };
    struct FlagOverride {
        std::int64_t databaseId;
        OverrideFlags flags;
    };

    std::optional<OverrideFlags> defaultFlags;
    std::vector<MaterialOverride> materials;
    std::vector<FlagOverride> flags;
};

} // namespace zantrell::nimbrel::package
