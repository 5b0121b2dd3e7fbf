/*
 * Generates the JSON conversions of the attribute structs from lists of their fields, and with
 * them the parsing and writing of the four readers. The field names are the JSON keys, so renaming
 * a field changes the format.
 */
#include "extension_data/Attributes.h"

#include "extension_data/Json.h"

namespace QMX::KPXConsumerExtensionData {

// A field that is missing from its list is neither written nor read.
QMX_JSON_FIELDS(AttributeDef, key, name, category, dataType, dataTypeContext, unit, description, displayName,
                flags)
QMX_JSON_FIELDS(AttributeValue, key, kind, boolean, integer, real, dbKey, text)
QMX_JSON_FIELDS(ExtendedAssociativeReference, attributeKey, kind, targetId)
QMX_JSON_FIELDS(ExtendedAssociativeObject, id, name, scopeType, isTable, references, values)

QMX_JSON_READER(AttributeDefExtensionData, definitions)
QMX_JSON_READER(AttributeValueExtensionData, values)
QMX_JSON_READER(ExtendedAssociativeObjectsExtensionData, objects)
QMX_JSON_READER(ExtendedAssociativeReferencesExtensionData, references)

} // namespace QMX::KPXConsumerExtensionData
