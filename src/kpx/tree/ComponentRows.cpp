/*
 * Writes the property, material set and material rows of a component to one entity, with further
 * rows for an assembly that carries project data. Write takes the current instance from the
 * resolver, so it must be called while that instance's scope is still open.
 */
#include "kpx/tree/ComponentRows.h"

#include "kpx/building/MaterialSetWriter.h"
#include "kpx/building/OwnerHistory.h"
#include "kpx/materials/MaterialRows.h"
#include "kpx/properties/ReferenceResolver.h"

#include "host/AECSourceTypeUtils.h"
#include "toolkit/DomainData.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {

void ComponentRows::Write(pdb::Id entity, IModel const& component, IdSet const& sharedStyles)
{
    entities_.WriteComponentProperties(entity, component);
    materialSets_.ProcessMaterialSetUsage(entity, resolver_.CurrentInstanceId());
    materialRows_.WriteMaterialProperties(entity, sharedStyles);
    if (auto const* const assembly = As<IAssembly>(&component))
        WriteIfProject(entity, *assembly);
}

void ComponentRows::WriteIfProject(pdb::Id entity, IAssembly const& assembly)
{
    auto const* const data = ExporterUtil::AECDataOf<IAECObjectData>(&assembly);
    // Without domain data there is no type to test, so the null check must stay in front.
    if (!data || data->TypeId() != AECDomainDataTypeIds::kProject)
        return;
    // The flag tells the translator whether the source type is an IFC type.
    translator_.WriteProperties(entity, translator_.PropertiesOf(&assembly),
                                AECSourceTypeUtils::IFC::IsIFCType(data->SourceType()));
    ProcessOwnerHistoryData(entity, table_, data->OwnerHistory());
}

} // namespace QMX
