#pragma once

#include "kpx/tree/NodeWriter.h"

namespace QMX {

class BuildingRules;
class IAECObjectData;
class IfcRelationships;
class MaterialSetWriter;
class StyleOverrides;

/// The rows of an instance that owns its entity. `child` is what the instance places.
class InstanceRows {
public:
    InstanceRows(ObjectRegistry const& registry, EntityWriter& entities, PropertyTranslator& translator,
                 MaterialSetWriter& materialSets, IfcRelationships& relationships,
                 StyleOverrides const& styles, BuildingRules const& building)
        : registry_(registry), entities_(entities), translator_(translator), materialSets_(materialSets),
          relationships_(relationships), styles_(styles), building_(building)
    {}

    /// Before the child is walked: its layer, names, links and appearance.
    void WriteIdentity(OpenNode const& node, IInstance const& instance, IObject const& child);
    /// Afterwards: the child's properties, its own, and those that it has through its type or its groups.
    void WriteProperties(pdb::Id entity, IInstance const& instance, IObject const& child);

private:
    UTF16String NameOf(IInstance const& instance, IObject const& child) const;
    void WriteTypeMaterials(pdb::Id entity, IAECObjectData const& data);

    ObjectRegistry const& registry_;
    EntityWriter& entities_;
    PropertyTranslator& translator_;
    MaterialSetWriter& materialSets_;
    IfcRelationships& relationships_;
    StyleOverrides const& styles_;
    BuildingRules const& building_;
};

} // namespace QMX
