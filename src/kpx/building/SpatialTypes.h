// Tests against a list of type names, which must be in lower case.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace QMX {

class IObject;

// The count has to change with the entries. Too small a number does not compile, while too large a
// number fills the rest with empty names, which an empty type would then match.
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

// Only the type is lowered: "IfcSite" finds the entry "ifcsite", but an entry written "IfcSite"
// would match no spelling at all. Whole names are compared, so "ifcbridge" does not cover
// "ifcbridgepart", and each kind of part needs its own entry. An empty list gives false.
bool IsTypeAmong(std::string_view type, std::span<std::string_view const> typeNames);

/// False for null, and for an object that is not a building's.
bool HasAECTypeAmong(IObject const* object, std::span<std::string_view const> typeNames);

} // namespace QMX
