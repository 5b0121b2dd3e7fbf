// Where an object comes from.
#pragma once

#include "extension_data/Reading.h"

namespace QMX {
namespace ConfigurationExtensionData {

struct ConfigurationChildExtensionData {
    static constexpr std::string_view kTypeId = "BB2507BF-97C3-4CD6-82BA-8C6C4745EB91";

    bool fromDefaultConfiguration = false;

    bool IsFromDefaultConfiguration() const { return fromDefaultConfiguration; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace ConfigurationExtensionData

namespace WPNExtensionData {

/// The id by which other systems know the object.
struct WPNExternalIdExtensionData {
    static constexpr std::string_view kTypeId = "E84DB8E6-67EE-4652-ADE7-3CEDE0D0040E";

    UTF8String externalId;

    UTF8String const& ExternalId() const { return externalId; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace WPNExtensionData
} // namespace QMX
