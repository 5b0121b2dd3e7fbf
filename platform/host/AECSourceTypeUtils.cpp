#include "host/AECSourceTypeUtils.h"

#include "host/IfcSchema.h"
#include "host/StringUtil.h"

#include <algorithm>
#include <unordered_map>

namespace QMX::AECSourceTypeUtils::IFC {
namespace {

using StringUtil::EqualsIgnoringCase;

constexpr std::string_view kPrefix = "ifc";

using FamilyIndex = std::unordered_map<UTF8String, Family, HashUtil::AStringHash, std::equal_to<>>;

FamilyIndex IndexSchema()
{
    FamilyIndex index;
    for (FamilyMembers const& members : kSchema)
        for (UTF8String const& name : StringUtil::Split(members.names, " ", true))
            index.emplace(StringUtil::ToLower(name), members.family);
    return index;
}

Family ListedFamily(std::string_view lowerName)
{
    static FamilyIndex const index = IndexSchema();
    auto const found = index.find(lowerName);
    return found == index.end() ? Family::NotRoot : found->second;
}

bool IsRelationship(std::string_view lowerName)
{
    // IfcRelaxation is a resource of IFC 2x3.
    return lowerName.starts_with("rel") && lowerName != "relaxation";
}

bool IsVariantOfListed(std::string_view lowerName)
{
    constexpr std::string_view kSuffixes[] = {"type", "standardcase", "elementedcase"};
    return std::ranges::any_of(kSuffixes, [&](std::string_view suffix) {
        return lowerName.ends_with(suffix) &&
               ListedFamily(lowerName.substr(0, lowerName.size() - suffix.size())) != Family::NotRoot;
    });
}

Family FamilyOf(std::string_view type)
{
    if (!IsIFCType(type))
        return Family::NotRoot;
    UTF8String const name = StringUtil::ToLower(type.substr(kPrefix.size()));
    if (Family const listed = ListedFamily(name); listed != Family::NotRoot)
        return listed;
    return IsRelationship(name) || IsVariantOfListed(name) ? Family::OtherRoot : Family::NotRoot;
}

bool IsInFamilies(std::string_view type, Family first, Family last)
{
    Family const family = FamilyOf(type);
    return first <= family && family <= last;
}

bool LastWordIs(std::u16string_view name, std::string_view word)
{
    return EqualsIgnoringCase(name.substr(name.rfind(u' ') + 1), word);
}

} // namespace

bool IsIFCType(std::string_view type)
{
    return EqualsIgnoringCase(type.substr(0, kPrefix.size()), kPrefix);
}

bool IsRoot(std::string_view type)
{
    return FamilyOf(type) != Family::NotRoot;
}

bool IsSpatialElement(std::string_view type)
{
    return IsInFamilies(type, Family::Building, Family::Spatial);
}

bool IsSpatialStructureElement(std::string_view type)
{
    return IsInFamilies(type, Family::Building, Family::SpatialStructure);
}

bool IsFacility(std::string_view type)
{
    return IsInFamilies(type, Family::Building, Family::Facility);
}

bool IsFacilityPart(std::string_view type)
{
    return FamilyOf(type) == Family::FacilityPart;
}

bool IsOpeningElement(std::string_view type)
{
    return FamilyOf(type) == Family::Opening;
}

bool IsSystem(std::string_view type)
{
    return FamilyOf(type) == Family::System;
}

bool IsPort(std::string_view type)
{
    return FamilyOf(type) == Family::Port;
}

bool IsSpace(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcSpace");
}

bool IsBuilding(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcBuilding");
}

bool IsAlignment(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcAlignment");
}

bool IsAlignmentHorizontal(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcAlignmentHorizontal");
}

bool IsAlignmentVertical(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcAlignmentVertical");
}

bool IsAlignmentSegment(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcAlignmentSegment");
}

bool IsColourRgb(std::string_view type)
{
    return EqualsIgnoringCase(type, "IfcColourRgb");
}

namespace Relationship {

bool IsAggregates(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelAggregates");
}

bool IsAssignsToGroup(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelAssignsToGroup") || IsAssignsToGroupByFactor(name);
}

bool IsAssignsToGroupByFactor(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelAssignsToGroupByFactor");
}

bool IsAssignsToProduct(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelAssignsToProduct");
}

bool IsConnectsPorts(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelConnectsPorts");
}

bool IsConnectsPortToElement(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelConnectsPortToElement");
}

bool IsContainedInSpatialStructure(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelContainedInSpatialStructure");
}

bool IsFillsElement(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelFillsElement");
}

bool IsNests(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelNests");
}

bool IsVoidsElement(std::u16string_view name)
{
    return LastWordIs(name, "IfcRelVoidsElement");
}

} // namespace Relationship
} // namespace QMX::AECSourceTypeUtils::IFC
