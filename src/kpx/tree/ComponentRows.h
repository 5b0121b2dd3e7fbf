#pragma once

#include "kpx/properties/EntityWriter.h"

#include "host/Structure.h"

namespace QMX {

class MaterialSetWriter;
class ReferenceResolver;

/// The rows that an assembly or a part adds to the entity of the node that holds it.
class ComponentRows {
public:
    /// The table may be null.
    ComponentRows(pdb::PropertyTable* table, EntityWriter& entities, PropertyTranslator& translator,
                  MaterialRows& materialRows, MaterialSetWriter& materialSets,
                  ReferenceResolver const& resolver)
        : table_(table), entities_(entities), translator_(translator), materialRows_(materialRows),
          materialSets_(materialSets), resolver_(resolver)
    {}

    /// `sharedStyles` are those of the bodies that share the entity.
    void Write(pdb::Id entity, IModel const& component, IdSet const& sharedStyles);

private:
    void WriteIfProject(pdb::Id entity, IAssembly const& assembly);

    pdb::PropertyTable* table_;
    EntityWriter& entities_;
    PropertyTranslator& translator_;
    MaterialRows& materialRows_;
    MaterialSetWriter& materialSets_;
    ReferenceResolver const& resolver_;
};

} // namespace QMX
