// The systems, zones and other groups of a building, which the tree shows in one folder for each type.
#pragma once

#include "pdb/Id.h"
#include "toolkit/ObjectRegistry.h"

#include <vector>

namespace QMX {

class IGroup;
class IUniverse;
class PropertyTranslator;

struct AECGroupsOfType {
    /// Such as "IfcSystem".
    UTF8String type;
    std::vector<IGroup const*> groups;
};

/// The groups that are building objects, with the types in the order in which they first appear.
std::vector<AECGroupsOfType> CollectAECGroupsByType(IdSet const& groupIds, ObjectRegistry const& registry);

/// Writes the rows of a group's own node.
class GroupWriter {
public:
    /// The universe may be null.
    GroupWriter(PropertyTranslator& translator, IUniverse const* universe, ObjectRegistry const& registry)
        : translator_(translator), universe_(universe), registry_(registry)
    {}

    /// False without a universe, or when it gives no property database to add to. A group's node then still
    /// gets its names, links, node flag and references, but no placeholder, no "Group Objects" and none of
    /// the group's own properties.
    bool CanWriteGroupObjects() const;

    /// The set "Group Objects", which lists the registered members, then the group's properties. A member
    /// that the host's property database does not know as a property is added to it as one.
    void WriteGroupObjects(pdb::Id entity, IGroup const& group);

private:
    PropertyTranslator& translator_;
    IUniverse const* universe_;
    ObjectRegistry const& registry_;
};

} // namespace QMX
