#include "kpx/tree/InstanceRows.h"

#include "kpx/building/IfcRelationships.h"
#include "kpx/building/MaterialSetWriter.h"
#include "kpx/properties/DefaultNames.h"
#include "kpx/tree/BuildingRules.h"
#include "kpx/tree/StyleOverrides.h"

#include "host/AECSourceTypeUtils.h"
#include "toolkit/DomainData.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {
namespace {

IFileProperties const* FilePropertiesOfComponent(IObject const& object)
{
    auto const* const model = As<IModel>(&object);
    return model && !As<IFile>(model) ? model->FileProperties() : nullptr;
}

} // namespace

void InstanceRows::WriteIdentity(OpenNode const& node, IInstance const& instance, IObject const& child)
{
    WalkPosition const at = node.Inside();
    IdSet const styles = at.occurrenceObject ? styles_.NetStylesAt(at).styleIds : instance.Styles();

    relationships_.RecordEntity(instance.Id(), node.Entity());
    entities_.WriteObjectLayer(node.Entity(), instance.Id());
    entities_.WriteEntityNames(node.Entity(), {.displayName = NameOf(instance, child),
                                               .kindWord = "instance",
                                               .materialKeys = styles,
                                               .parent = node.ParentEntity()});
}

UTF16String InstanceRows::NameOf(IInstance const& instance, IObject const& child) const
{
    UTF16String const& name = instance.Name().IsEmpty() ? child.Name() : instance.Name();
    return building_.HasAECDomainData() ? GetDefaultObjectName(&instance, name) : name;
}

void InstanceRows::WriteProperties(pdb::Id entity, IInstance const& instance, IObject const& child)
{
    entities_.WriteFileProperties(entity, FilePropertiesOfComponent(child));
    entities_.WriteProperties(entity, child.Properties());

    auto const* const data = ExporterUtil::AECDataOf<IAECObjectData>(&instance);
    bool const isIfc = data && AECSourceTypeUtils::IFC::IsIFCType(data->SourceType());
    PropertyList const properties = translator_.PropertiesOf(&instance);
    translator_.WriteProperties(entity, properties, isIfc);
    if (isIfc)
        translator_.WritePropertySetList(entity, {}, "IfcPropertySetList", properties);

    if (data)
        translator_.WriteTypeObjectProperties(entity, data, isIfc);
    else
        translator_.WriteGroupProperties(instance.Id(), entity);
    if (isIfc && instance.Materials().IsEmpty())
        WriteTypeMaterials(entity, *data);
}

void InstanceRows::WriteTypeMaterials(pdb::Id entity, IAECObjectData const& data)
{
    std::optional<UTF8String> const typeId = Ask(data, &IAECObjectData::TypeObjectId);
    if (auto const* const type = typeId ? ExporterUtil::FindObject<IGroup>(registry_, *typeId) : nullptr)
        materialSets_.WriteMaterials(entity, type->Materials());
}

} // namespace QMX
