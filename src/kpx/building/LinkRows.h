#pragma once

#include "host/Identifiers.h"
#include "kpx/building/RelationEnds.h"
#include "toolkit/RelationRecord.h"

#include <unordered_set>

namespace pdb {
class PropertyTable;
}

namespace QMX {

/// The two rows by which an object points to another.
struct LinkAttributes {
    char const* id;
    char const* name;
};

/// The rows of the relations that do not concern ports.
class LinkRows {
public:
    LinkRows(pdb::PropertyTable* table, RelationEnds ends) : table_(table), ends_(ends) {}

    /// Points each related object to the source.
    void WriteRelatedObjectLinks(RelationRecord const& record, UTF8String const& sourceId,
                                 LinkAttributes attributes);
    void WriteSystemMembership(RelationRecord const& record);

    /// A category that no earlier relation of the record's entity has.
    UTF8String UniqueRelationName(RelationRecord const& record);
    /// For a relation without rows of its own: lists one related object by its id, and lets that be found by
    /// it.
    void WriteRelatedIdRows(RelationRecord const& record, std::size_t position, UTF8String const& category);

private:
    pdb::PropertyTable* table_;
    RelationEnds ends_;
    std::unordered_map<pdb::Id, UniqueName> relationNames_;
    std::unordered_set<pdb::Id> entitiesWithRelatedId_;
};

} // namespace QMX
