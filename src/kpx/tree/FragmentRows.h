#pragma once

#include "kpx/properties/EntityWriter.h"
#include "kpx/tree/Fragment.h"
#include "kpx/tree/WalkPosition.h"

namespace QMX {

class BuildingRules;
class MaterialSetWriter;
class ReferenceResolver;

/// The entity of a body's occurrence, and its rows.
class FragmentRows {
public:
    FragmentRows(EntityWriter& entities, PropertyTranslator& translator, MaterialSetWriter& materialSets,
                 ReferenceResolver& resolver, BuildingRules const& building)
        : entities_(entities), translator_(translator), materialSets_(materialSets), resolver_(resolver),
          building_(building)
    {}

    pdb::Id RegisterEntity(IdSet const& databasePath) { return entities_.RegisterEntity(databasePath); }

    /// On the current entity. Throws as the resolver does.
    void Write(Fragment const& fragment, IdSet const& materialKeys, WalkPosition const& at);

private:
    UTF16String NameOf(Fragment const& fragment) const;

    EntityWriter& entities_;
    PropertyTranslator& translator_;
    MaterialSetWriter& materialSets_;
    ReferenceResolver& resolver_;
    BuildingRules const& building_;
};

} // namespace QMX
