#pragma once

#include "pdb/Id.h"
#include "toolkit/ObjectRegistry.h"

namespace pdb {
class PropertyTable;
}

namespace QMX {

class IMaterial;
class PropertyTranslator;

/// The rows that say what a building element is made of: its layers or profiles, and how it uses them.
class MaterialSetWriter {
public:
    /// Without a table nothing is written.
    MaterialSetWriter(pdb::PropertyTable* table, PropertyTranslator& translator,
                      ObjectRegistry const& registry)
        : table_(table), translator_(translator), registry_(registry)
    {}

    /// The instance's usage of a set, then its materials. Nothing when the id is not an instance's.
    void ProcessMaterialSetUsage(pdb::Id entity, std::string_view instanceId);

    /// Each material's properties and set, then one row that names them all.
    void WriteMaterials(pdb::Id entity, IdSet const& materialIds);
    /// For a body: the rows of each of these materials that is a layer.
    void WriteMaterialLayers(pdb::Id entity, IdSet const& materialIds);

private:
    void WriteSet(pdb::Id entity, IMaterial const& material);

    pdb::PropertyTable* table_;
    PropertyTranslator& translator_;
    ObjectRegistry const& registry_;
};

} // namespace QMX
