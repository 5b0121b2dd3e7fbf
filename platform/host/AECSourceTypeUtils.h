// Questions about IFC type names. All ignore case, and hold for the subtypes in IFC 2x3, 4 and 4.3 too.
#pragma once

#include <string_view>

namespace QMX::AECSourceTypeUtils::IFC {

/// Any name that starts with "Ifc".
bool IsIFCType(std::string_view type);
/// An entity with an identity of its own, as opposed to a resource such as a shape or a colour.
bool IsRoot(std::string_view type);

bool IsSpatialElement(std::string_view type);
bool IsSpatialStructureElement(std::string_view type);
bool IsSpace(std::string_view type);
bool IsBuilding(std::string_view type);
bool IsFacility(std::string_view type);
bool IsFacilityPart(std::string_view type);
bool IsOpeningElement(std::string_view type);
bool IsAlignment(std::string_view type);
bool IsAlignmentHorizontal(std::string_view type);
bool IsAlignmentVertical(std::string_view type);
bool IsAlignmentSegment(std::string_view type);
bool IsSystem(std::string_view type);
bool IsPort(std::string_view type);
bool IsColourRgb(std::string_view type);

/// These take the name of a relation property and look at its last word, so a category may stand in front:
/// "Links IfcRelNests".
namespace Relationship {

bool IsAggregates(std::u16string_view name);
bool IsAssignsToGroup(std::u16string_view name);
bool IsAssignsToGroupByFactor(std::u16string_view name);
bool IsAssignsToProduct(std::u16string_view name);
bool IsConnectsPorts(std::u16string_view name);
bool IsConnectsPortToElement(std::u16string_view name);
bool IsContainedInSpatialStructure(std::u16string_view name);
bool IsFillsElement(std::u16string_view name);
bool IsNests(std::u16string_view name);
bool IsVoidsElement(std::u16string_view name);

} // namespace Relationship
} // namespace QMX::AECSourceTypeUtils::IFC
