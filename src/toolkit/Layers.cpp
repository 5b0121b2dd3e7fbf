/*
 * Finds an object's layer in two steps, from object id to layer name and from name to index;
 * LayerInfoOf then adds the ids.
 */
#include "toolkit/Layers.h"

namespace QMX::ExporterUtil {

LayerInfo LookUpLayer(std::string_view objectId, LayerMaps const& layers)
{
    UTF16String const* const name = FindIn(layers.objectLayerNames, objectId);
    if (!name)
        return {};
    if (std::int32_t const* const index = FindIn(layers.layerIndices, *name))
        return {.found = true, .index = *index, .name = *name};
    return {.name = *name};
}

std::optional<LayerInfo> LayerInfoOf(std::string_view objectId, LayerMaps const& layers)
{
    LayerInfo layer = LookUpLayer(objectId, layers);
    if (!layer.found)
        return std::nullopt;
    // A layer without an entry here keeps the empty set it started with.
    if (IdSet const* const ids = FindIn(layers.layerIdSets, layer.index))
        layer.ids = ids;
    return layer;
}

} // namespace QMX::ExporterUtil
