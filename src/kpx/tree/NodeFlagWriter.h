#pragma once

#include "kpx/properties/EntityWriter.h"

#include "host/Structure.h"

#include <unordered_set>

namespace QMX {

class BuildingRules;

/// Decides which instances a viewer treats as a collection, and which as a leaf. In a building model being a
/// leaf is a fact about the assembly: once known, it holds for every later instance of it too.
class NodeFlagWriter {
public:
    NodeFlagWriter(EntityWriter& entities, BuildingRules const& building)
        : entities_(entities), building_(building)
    {}

    /// Around the walk of what an instance places.
    void BeforeChild(pdb::Id entity, IInstance const& instance, IObject const& child);
    void AfterAssembly(pdb::Id entity, IInstance const& instance, IAssembly const& assembly);

    void NoteAssemblyWithoutInstances(IAssembly const& assembly);

private:
    EntityWriter& entities_;
    BuildingRules const& building_;
    std::unordered_set<IObject const*> leaves_;
};

} // namespace QMX
