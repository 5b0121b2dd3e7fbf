// Which layer an object is on.
#pragma once

#include "host/IdSet.h"
#include "toolkit/IdMap.h"

#include <cstdint>
#include <map>
#include <optional>

namespace QMX {

/// The layers of the current root. Layer names are unique.
struct LayerMaps {
    IdMap<UTF16String> objectLayerNames;
    /// A sheet lists its layers in this order.
    std::map<UTF16String, std::int32_t> layerIndices;
    std::unordered_map<std::int32_t, IdSet> layerIdSets;
};

/// Borrows from the maps in which it was found.
struct LayerInfo {
    bool found = false;
    std::int32_t index = 0;
    std::u16string_view name;
    /// Never null.
    IdSet const* ids = &IdSet::Empty();
};

namespace ExporterUtil {

/// Leaves out the ids. A layer without an index has its name filled in, but does not count as found.
LayerInfo LookUpLayer(std::string_view objectId, LayerMaps const& layers);

/// With the ids; none unless found.
std::optional<LayerInfo> LayerInfoOf(std::string_view objectId, LayerMaps const& layers);

} // namespace ExporterUtil
} // namespace QMX
