#include "kpx/building/MaterialSetWriter.h"

#include "host/Appearance.h"
#include "host/MaterialData.h"
#include "host/Structure.h"
#include "kpx/building/MaterialSetRows.h"
#include "toolkit/PropertyRows.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {
namespace {

using ExporterUtil::FindObject;
using MaterialSetUsageExtensionData::MaterialLayerSetUsage;
using MaterialSetUsageExtensionData::MaterialProfileSetUsage;

struct MaterialNames {
    std::size_t count = 0;
    UTF16String text;
};

void AppendMaterialName(MaterialNames& names, IMaterial const* material)
{
    if (!material || material->Name().IsEmpty())
        return;
    if (names.count++ > 0)
        names.text += u", ";
    names.text += material->Name();
}

/// A plain material has its own name. A set of layers or profiles has those of their materials.
void AppendNamesOf(IMaterial const& material, ObjectRegistry const& registry, MaterialNames& names)
{
    if (!material.MaterialData())
        AppendMaterialName(names, &material);

    auto const* const set = As<IMaterialSetData>(material.MaterialData());
    if (!set || As<IMaterialPieceSetData>(set))
        return;
    for (std::size_t i = 0; i < set->MemberCount(); ++i) {
        IMaterialMemberData const* const member = set->MemberAt(i);
        if (auto const id = member ? Ask(*member, &IMaterialMemberData::MaterialId) : std::nullopt)
            AppendMaterialName(names, FindObject<IMaterial>(registry, *id));
    }
}

} // namespace

void MaterialSetWriter::ProcessMaterialSetUsage(pdb::Id entity, std::string_view instanceId)
{
    IInstance const* const instance =
        instanceId.empty() ? nullptr : FindObject<IInstance>(registry_, instanceId);
    if (!instance)
        return;

    if (auto const layers = ReadExtensionData<MaterialLayerSetUsage>(*instance))
        WriteMaterialLayerSetUsage(table_, entity, *layers);
    else if (auto const profiles = ReadExtensionData<MaterialProfileSetUsage>(*instance))
        WriteMaterialProfileSetUsage(table_, entity, *profiles);
    WriteMaterials(entity, instance->Materials());
}

void MaterialSetWriter::WriteMaterials(pdb::Id entity, IdSet const& materialIds)
{
    MaterialNames names;
    for (UTF8String const& id : materialIds) {
        if (IMaterial const* const material = FindObject<IMaterial>(registry_, id)) {
            translator_.WriteProperties(entity, translator_.PropertiesOf(material));
            WriteSet(entity, *material);
            AppendNamesOf(*material, registry_, names);
        }
    }
    if (names.count > 0)
        ExporterUtil::AddTextRow(table_, entity, {names.count == 1 ? "Material" : "Materials"}, names.text);
}

void MaterialSetWriter::WriteMaterialLayers(pdb::Id entity, IdSet const& materialIds)
{
    for (UTF8String const& id : materialIds) {
        if (IMaterial const* const material = FindObject<IMaterial>(registry_, id))
            WriteMaterialLayer(table_, entity, As<IMaterialLayerData>(material->MaterialData()));
    }
}

void MaterialSetWriter::WriteSet(pdb::Id entity, IMaterial const& material)
{
    WriteMaterialProfileSet(table_, entity, material);
    WriteMaterialLayerSet(table_, entity, material);

    // With several layers, each body stands for one and gets its rows.
    auto const* const layers = As<IMaterialLayerSetData>(material.MaterialData());
    if (layers && layers->MemberCount() == 1)
        WriteMaterialLayer(table_, entity, layers->MemberAt(0));
}

} // namespace QMX
