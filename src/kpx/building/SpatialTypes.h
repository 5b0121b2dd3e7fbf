// Tests against a list of type names, which must be in lower case.
#pragma once

#include "host/StringUtil.h"
#include "toolkit/DomainData.h"

#include <algorithm>
#include <array>
#include <span>

namespace QMX {

inline constexpr std::array<std::string_view, 16> kIfcSpatialTypeNames{"ifcspatialzone",
                                                                       "ifcexternalspatialelement",
                                                                       "ifcbuildingstorey",
                                                                       "ifcfacility",
                                                                       "ifcsite",
                                                                       "ifcspace",
                                                                       "ifcbridge",
                                                                       "ifcbuilding",
                                                                       "ifcmarinefacility",
                                                                       "ifcrailway",
                                                                       "ifcroad",
                                                                       "ifcbridgepart",
                                                                       "ifcfacilitypartcommon",
                                                                       "ifcmarinepart",
                                                                       "ifcrailwaypart",
                                                                       "ifcroadpart"};

inline bool IsTypeAmong(std::string_view type, std::span<std::string_view const> typeNames)
{
    return std::find(typeNames.begin(), typeNames.end(), StringUtil::ToLower(type).View()) != typeNames.end();
}

/// False for null, and for an object that is not a building's.
inline bool HasAECTypeAmong(IObject const* object, std::span<std::string_view const> typeNames)
{
    IAECDomainData const* const data = ExporterUtil::AECDataOf(object);
    return data && IsTypeAmong(data->SourceType(), typeNames);
}

} // namespace QMX
