/*
 * Turns material keys into rows on an entity: an appearance row whose value the material library
 * supplies, then the properties recorded for the style. The attribute id is fetched once in the
 * constructor and stays 0 without a table, a case in which no appearance row is written.
 */
#include "kpx/materials/MaterialRows.h"

#include "kpx/materials/MaterialLibrary.h"

#include "conversion/ConsumerContext.h"
#include "toolkit/PropertyNames.h"
#include "toolkit/PropertyRows.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {

namespace {

constexpr pdb::AttributeDef kAppearance{"Appearance"};
constexpr pdb::AttributeDef kSurfaceStyleName{"Name", "IfcSurfaceStyleRendering_attributes"};

bool IsSurfaceStyleSet(IProperty const* property)
{
    // The type is tested first, so a single property that merely shows the same name doesn't count
    // as the set.
    return As<PropertySet>(property) &&
           PropertyNames::ShownName(*property) == u"IfcSurfaceStyleRendering_attributes";
}

} // namespace

MaterialRows::MaterialRows(ConsumerContext const& context, MaterialLibrary& materials,
                           pdb::PropertyTable* table, PropertyTranslator* translator)
    : renderStyles_(context.renderStyleMaterials), renderStyleProperties_(context.renderStyleProperties),
      universe_(context.universe), materials_(materials), table_(table), translator_(translator)
{
    if (table_)
        appearanceAttributeId_ = table_->GetOrAddAttribute(kAppearance);
}

void MaterialRows::WriteMaterialProperties(pdb::Id entity, IdSet const& materialKeys)
{
    for (UTF8String const& key : materialKeys) {
        WriteMaterialProperty(entity, appearanceAttributeId_, key);
        WriteMaterialPropertySets(entity, key);
    }
}

void MaterialRows::WriteMaterialProperty(pdb::Id entity, pdb::Id attribute, std::string_view materialKey)
{
    // The library is asked last, since asking can make names for the key and use up a display
    // name. A key that gets no row must not cause that.
    if (table_ && entity != 0 && !materialKey.empty())
        table_->AddPropertyRow(entity, attribute, materials_.AppearanceValueOf(materialKey));
}

void MaterialRows::WriteMaterialPropertySets(pdb::Id entity, std::string_view materialKey)
{
    IdSet const& propertyIds = LookUpMaterialProperties(materialKey, &renderStyleProperties_);
    for (IProperty const* property : ResolveProperties(universe_, propertyIds)) {
        // The style's name is no member of the set, so it gets a row of its own, ahead of the
        // set's rows and even without a translator.
        if (IsSurfaceStyleSet(property))
            WriteStyleName(entity, materialKey);
        if (translator_)
            translator_->WriteProperty(entity, property);
    }
}

void MaterialRows::WriteStyleName(pdb::Id entity, std::string_view materialKey)
{
    // A key that names no style adds no name row.
    if (RenderStyleMaterial const* const style = LookUpRenderStyleMaterial(materialKey, &renderStyles_))
        ExporterUtil::AddTextRow(table_, entity, kSurfaceStyleName, style->name);
}

} // namespace QMX
