#pragma once

#include "pdb/Id.h"
#include "toolkit/IdMap.h"
#include "toolkit/ObjectRegistry.h"

namespace QMX {

/// The category of the rows that IFC defines for an object itself.
inline constexpr char kIfcAttributes[] = "IFC Attributes";

/// Finds what the ids in a relation stand for. It borrows both maps.
class RelationEnds {
public:
    RelationEnds(ObjectRegistry const& registry, IdMap<pdb::Id> const& entities)
        : registry_(registry), entities_(entities)
    {}

    IObject const* ObjectOf(std::string_view id) const { return ExporterUtil::FindObject(registry_, id); }

    /// 0 for an object that has no node of its own in the tree, and so gets no rows.
    pdb::Id EntityOf(std::string_view id) const
    {
        pdb::Id const* const entity = FindIn(entities_, id);
        return entity ? *entity : 0;
    }

private:
    ObjectRegistry const& registry_;
    IdMap<pdb::Id> const& entities_;
};

} // namespace QMX
