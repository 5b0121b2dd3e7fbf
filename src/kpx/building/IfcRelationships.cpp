/*
 * Records groups and relations during the walk and turns the relations into property rows at the
 * end. Each relation is sent by its name to the link rows, to the port rows or to a general
 * fallback. Relations point at objects by id, so the entities must have been recorded before
 * ProcessIFCRelationships runs.
 */
#include "kpx/building/IfcRelationships.h"

#include "host/AECSourceTypeUtils.h"
#include "host/Structure.h"
#include "kpx/building/LinkRows.h"
#include "kpx/building/PortRows.h"
#include "toolkit/DomainData.h"

#include <utility>

namespace QMX {
namespace {

namespace Relationship = AECSourceTypeUtils::IFC::Relationship;

constexpr LinkAttributes kContainer{.id = "IfcSpatialContainer GUID", .name = "IfcSpatialContainer"};
constexpr LinkAttributes kWhole{.id = "IfcDecomposesGUID", .name = "IfcDecomposes"};
constexpr LinkAttributes kHost{.id = "IfcContainedInHostGUID", .name = "IfcContainedInHost"};

// These names are filtered out first, as they would otherwise reach the fallback and get rows
// there.
bool HasNoRows(UTF16String const& name)
{
    return Relationship::IsAssignsToGroupByFactor(name) || Relationship::IsAssignsToProduct(name) ||
           Relationship::IsVoidsElement(name);
}

void WriteOtherRelation(RelationRecord const& record, LinkRows& links, PortRows& ports)
{
    // The name is taken before the choice below, so even a relation without related objects uses
    // one up for its entity.
    UTF8String const category = links.UniqueRelationName(record);
    bool const ofPorts =
        Relationship::IsNests(record.name) || Relationship::IsConnectsPortToElement(record.name);
    if (ofPorts && !record.relatedObjectIds.empty()) {
        ports.WriteElementPorts(record, category);
        return;
    }
    for (std::size_t i = 0; i < record.relatedObjectIds.size(); ++i)
        links.WriteRelatedIdRows(record, i, category);
}

void WriteRelation(RelationRecord const& record, VoidsRelations const& voids, LinkRows& links,
                   PortRows& ports)
{
    if (HasNoRows(record.name))
        return;

    if (Relationship::IsContainedInSpatialStructure(record.name)) {
        links.WriteRelatedObjectLinks(record, record.relatingObjectId, kContainer);
    } else if (Relationship::IsAggregates(record.name)) {
        links.WriteRelatedObjectLinks(record, record.relatingObjectId, kWhole);
    } else if (Relationship::IsFillsElement(record.name)) {
        // A door fills an opening, but is shown as part of the wall that the opening is in.
        if (UTF8String const* const hostId = FindIn(voids, record.relatingObjectId))
            links.WriteRelatedObjectLinks(record, *hostId, kHost);
    } else if (Relationship::IsAssignsToGroup(record.name)) {
        links.WriteSystemMembership(record);
    } else if (Relationship::IsConnectsPorts(record.name)) {
        ports.WritePortConnection(record);
    } else {
        WriteOtherRelation(record, links, ports);
    }
}

} // namespace

void IfcRelationships::RecordGroup(IGroup const& group)
{
    if (group.Properties().IsEmpty() || ExporterUtil::AECDataOf<IAECObjectData>(&group))
        return;
    // A member of several groups collects all their ids, in the order in which the groups were
    // recorded.
    for (UTF8String const& memberId : group.MemberIds())
        groupsByMember_[memberId].push_back(group.Id());
}

void IfcRelationships::ProcessIFCRelationships(pdb::PropertyTable* table, PropertyTranslator& translator)
{
    if (relations_.empty())
        return;

    // Copying a port's properties can record more relations, which must not move these.
    std::vector<RelationRecord> const records = std::exchange(relations_, {});
    // The order matters: the link rows use the ends, and the port rows use both.
    RelationEnds const ends(registry_, entities_);
    LinkRows links(table, ends);
    PortRows ports(table, translator, ends, links);
    for (RelationRecord const& record : records)
        WriteRelation(record, voids_, links, ports);
    // Comes after the loop, once every relation has had its turn.
    ports.WriteDeferredProperties();

    // Drops what was recorded while the rows were written, so those relations get no rows of their
    // own. The group and voids maps are kept.
    relations_.clear();
    entities_.clear();
}

} // namespace QMX
