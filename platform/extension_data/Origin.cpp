/*
 * Names the one member that each of the two origin readers carries in its JSON text.
 */
#include "extension_data/Origin.h"

#include "extension_data/Json.h"

namespace QMX::ConfigurationExtensionData {

QMX_JSON_READER(ConfigurationChildExtensionData, fromDefaultConfiguration)

} // namespace QMX::ConfigurationExtensionData

namespace QMX::WPNExtensionData {

QMX_JSON_READER(WPNExternalIdExtensionData, externalId)

} // namespace QMX::WPNExtensionData
