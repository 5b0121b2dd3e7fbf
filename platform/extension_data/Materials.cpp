/*
 * Lists the members that make up the JSON form of ready-made materials and of material set usages.
 */
#include "extension_data/Materials.h"

#include "extension_data/Json.h"

namespace QMX::TrobelExtensionData {

// FileReference has no ParseFromString of its own; it travels as an element of fileReferences.
QMX_JSON_FIELDS(Trobel2JSONExtensionData::FileReference, name, fullPath, isUserTexture)
QMX_JSON_READER(Trobel2JSONExtensionData, json, fileReferences)

} // namespace QMX::TrobelExtensionData

namespace QMX::MaterialSetUsageExtensionData {

QMX_JSON_READER(MaterialLayerSetUsage, materialId, direction, sense, offset, referenceExtent)
QMX_JSON_READER(MaterialProfileSetUsage, materialId, cardinalPoint, referenceExtent)

} // namespace QMX::MaterialSetUsageExtensionData
