#pragma once

#include "toolkit/ObjectRegistry.h"
#include "toolkit/RelationRecord.h"

namespace pdb {
class PropertyTable;
}

namespace QMX {

class IGroup;
class PropertyTranslator;

/// Gathers how the objects of a building are tied together while the document is walked, and writes that as
/// rows at the end, when both ends of each tie have their entities.
class IfcRelationships {
public:
    explicit IfcRelationships(ObjectRegistry const& registry) : registry_(registry) {}
    IfcRelationships(IfcRelationships const&) = delete;
    IfcRelationships& operator=(IfcRelationships const&) = delete;

    /// For the property translator, which must not outlive this.
    RelationMaps Maps() { return {&relations_, &groupsByMember_, &voids_}; }

    /// A group that has properties, and is no building object itself, lends them to its members.
    void RecordGroup(IGroup const& group);
    /// The first entity of an instance stays.
    void RecordEntity(UTF8String const& instanceId, pdb::Id entity)
    {
        entities_.try_emplace(instanceId, entity);
    }

    /// Writes the relations recorded so far, then forgets them and the entities. The table may be null.
    void ProcessIFCRelationships(pdb::PropertyTable* table, PropertyTranslator& translator);

private:
    ObjectRegistry const& registry_;
    std::vector<RelationRecord> relations_;
    GroupsByObject groupsByMember_;
    VoidsRelations voids_;
    IdMap<pdb::Id> entities_;
};

} // namespace QMX
