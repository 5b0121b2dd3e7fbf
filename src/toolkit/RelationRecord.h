// How the objects of a building model are tied to one another.
#pragma once

#include "pdb/Id.h"
#include "toolkit/IdMap.h"

#include <vector>

namespace QMX {

/// A relation property that was met while an entity's properties were written.
struct RelationRecord {
    /// The category, if any, a blank, and the relation's shown name.
    UTF16String name;
    pdb::Id entityId = 0;
    /// Empty when the relation starts from something other than an object.
    UTF8String relatingObjectId;
    /// The registered ones; never empty.
    std::vector<UTF8String> relatedObjectIds;
    bool visible = true;
};

/// From an object's id to the ids of the groups that it is in.
using GroupsByObject = IdMap<std::vector<UTF8String>>;

/// From an opening's id to that of the element that it voids.
using VoidsRelations = IdMap<UTF8String>;

/// What a property translator fills and reads for the 3D exporter. All borrowed, and any may be null.
struct RelationMaps {
    std::vector<RelationRecord>* relations = nullptr;
    GroupsByObject const* groupsByObject = nullptr;
    VoidsRelations* voidsRelations = nullptr;
};

} // namespace QMX
