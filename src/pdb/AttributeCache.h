#pragma once

#include "pdb/AttributeDef.h"
#include "pdb/Id.h"

#include <cstddef>
#include <deque>
#include <unordered_map>

namespace pdb {

/// Every attribute of a table, by definition and by id. Looking one up copies nothing.
class AttributeCache {
public:
    /// An equal definition that is already here takes the new id.
    void Add(Id id, AttributeDef const& def);

    Id Find(AttributeDef const& def) const;

    /// Null for an unknown id.
    OwnedAttributeDef const* Definition(Id id) const;

private:
    struct Hash {
        std::size_t operator()(AttributeDef const& def) const;
    };
    struct Equal {
        bool operator()(AttributeDef const& a, AttributeDef const& b) const;
    };

    std::deque<OwnedAttributeDef> owned_; ///< Never moves what it holds: both maps point into it.
    std::unordered_map<AttributeDef, Id, Hash, Equal> ids_;
    std::unordered_map<Id, OwnedAttributeDef const*> definitions_;
};

} // namespace pdb
