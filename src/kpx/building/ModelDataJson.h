// The text of "AECModelData.json".
#pragma once

#include "host/Strings.h"
#include "kpx/building/GridAxes.h"

#include <optional>
#include <string>
#include <vector>

namespace QMX {

struct BuildingLevel {
    UTF8String name;
    double elevation = 0;
};

/// A member that is absent here is absent in the file, and one that is empty is null there.
struct ModelData {
    /// For each building, from the lowest up.
    std::optional<std::vector<std::vector<BuildingLevel>>> levels;
    std::optional<GridAxesByTag> grids;
};

/// With fresh GUIDs on every call. Bytes that are not UTF-8 become U+FFFD.
std::string ToJsonText(ModelData const& data);

} // namespace QMX
