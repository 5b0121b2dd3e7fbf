/*
 * Checks how IFC type names are classified, by predicates over entity names and over relationship
 * names. The first test runs a table of names that each predicate must accept or reject; the
 * second checks that the last word of a relationship text decides.
 */
#include "host/AECSourceTypeUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace QMX::AECSourceTypeUtils::IFC {
namespace {

TEST(IfcTypes, PredicatesIgnoreCaseAndKnowTheSubtypes)
{
    struct Case {
        bool (*predicate)(std::string_view);
        std::vector<std::string_view> yes, no;
    };
    // The rejected names are close neighbours of accepted ones, so matching by prefix or suffix
    // alone fails. IfcRelNests is a root but IfcRelaxation is not; IfcDuctSegmentType is one but
    // the bare IfcType is not; IfcRailway is a facility but IfcRailwayPart is not.
    Case const cases[] = {
        {IsIFCType, {"IFCWALL", "IfcMappedItem"}, {"", "if", "Wall"}},
        {IsRoot,
         {"IfcWall", "IFCWALLSTANDARDCASE", "IfcDuctSegmentType", "IfcSpace", "IfcRelNests", "IfcInterceptor",
          "IfcSoundProperties"},
         {"Ifc", "IfcType", "Wall", "IfcMappedItem", "IfcShapeRepresentation", "IfcRelaxation"}},
        {IsSpatialElement,
         {"IfcBuilding", "IfcSpace", "IfcRoadPart", "IfcSpatialZone"},
         {"IfcProject", "IfcSpaceType", "IfcOpeningElement"}},
        {IsSpatialStructureElement, {"IfcSite", "ifcbuildingstorey", "IfcBridge"}, {"IfcSpatialZone"}},
        {IsFacility, {"IfcBuilding", "IfcRailway"}, {"IfcRailwayPart", "IfcSite"}},
        {IsOpeningElement, {"IfcOpeningElement", "IfcOpeningStandardCase"}, {"IfcVoidingFeature"}},
        {IsAlignment, {"IFCALIGNMENT"}, {"IfcAlignmentSegment"}},
        {IsSystem, {"IfcDistributionSystem", "IfcZone"}, {"IfcGroup"}},
        {IsPort, {"IfcDistributionPort"}, {"IfcTransportElement"}},
    };
    for (Case const& c : cases) {
        for (std::string_view const type : c.yes)
            EXPECT_TRUE(c.predicate(type)) << type;
        for (std::string_view const type : c.no)
            EXPECT_FALSE(c.predicate(type)) << type;
    }
}

TEST(IfcTypes, ARelationshipIsTheLastWordOfItsName)
{
    using namespace Relationship;
    EXPECT_TRUE(IsNests(u"IFCRELNESTS"));
    // Two names in one text: the last one counts, so this is a nesting and, in the next line, no
    // aggregation.
    EXPECT_TRUE(IsNests(u"IfcRelAggregates IfcRelNests"));
    EXPECT_FALSE(IsAggregates(u"IfcRelAggregates IfcRelNests"));
    EXPECT_FALSE(IsConnectsPorts(u"IfcRelConnectsPortToElement"));
    // The subtype with the longer name counts as its base relationship, unlike the similar port
    // name above, which is a different one.
    EXPECT_TRUE(IsAssignsToGroup(u"IfcRelAssignsToGroupByFactor"));
    EXPECT_FALSE(IsNests(u""));
}

} // namespace
} // namespace QMX::AECSourceTypeUtils::IFC
