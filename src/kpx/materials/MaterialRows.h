#pragma once

#include "pdb/Id.h"
#include "toolkit/RenderStyleMaterial.h"

namespace pdb {
class PropertyTable;
}

namespace QMX {

struct ConsumerContext;
class IUniverse;
class MaterialLibrary;
class PropertyTranslator;

/// The rows that say what an entity looks like. Without a table nothing is written.
class MaterialRows {
public:
    /// Defines the attribute "Appearance". Either pointer may be null.
    MaterialRows(ConsumerContext const& context, MaterialLibrary& materials, pdb::PropertyTable* table,
                 PropertyTranslator* translator);

    /// For each key, its "Appearance" row and then its property sets.
    void WriteMaterialProperties(pdb::Id entity, IdSet const& materialKeys);

    /// One row with the material's text, on every call; none for an empty key or entity 0.
    void WriteMaterialProperty(pdb::Id entity, pdb::Id attribute, std::string_view materialKey);

    /// The properties that the source gave the style.
    void WriteMaterialPropertySets(pdb::Id entity, std::string_view materialKey);

private:
    void WriteStyleName(pdb::Id entity, std::string_view materialKey);

    RenderStyleMaterialMap const& renderStyles_;
    RenderStylePropertyMap const& renderStyleProperties_;
    IUniverse const* universe_;
    MaterialLibrary& materials_;
    pdb::PropertyTable* table_;
    PropertyTranslator* translator_;
    pdb::Id appearanceAttributeId_ = 0;
};

} // namespace QMX
