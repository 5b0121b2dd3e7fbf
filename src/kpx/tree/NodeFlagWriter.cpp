#include "kpx/tree/NodeFlagWriter.h"

#include "kpx/tree/BuildingRules.h"

#include "conversion/TypeIds.h"
#include "extension_data/Reading.h"
#include "host/AECSourceTypeUtils.h"
#include "toolkit/DomainData.h"

namespace QMX {
namespace {

namespace IFC = AECSourceTypeUtils::IFC;

bool IsElementType(std::string_view type)
{
    return IFC::IsRoot(type) && !IFC::IsSpatialElement(type) && !IFC::IsSpatialStructureElement(type);
}

} // namespace

void NodeFlagWriter::BeforeChild(pdb::Id entity, IInstance const& instance, IObject const& child)
{
    bool const isBoxNode = HasExtensionData(instance, TypeIds::kBoxNode);
    if (!building_.HasAECDomainData()) {
        if (isBoxNode)
            entities_.WriteNodeFlags(entity, NodeFlags::Leaf);
    } else if (isBoxNode || IsElementType(ExporterUtil::SourceTypeOf(&instance))) {
        leaves_.insert(&child);
    }
}

void NodeFlagWriter::AfterAssembly(pdb::Id entity, IInstance const& instance, IAssembly const& assembly)
{
    if (!building_.HasAECDomainData())
        return;
    if (IFC::IsSpatialElement(ExporterUtil::SourceTypeOf(&instance)))
        entities_.WriteNodeFlags(entity, NodeFlags::Collection);
    else if (leaves_.contains(&assembly))
        entities_.WriteNodeFlags(entity, NodeFlags::Leaf);
}

void NodeFlagWriter::NoteAssemblyWithoutInstances(IAssembly const& assembly)
{
    if (building_.HasAECDomainData())
        leaves_.insert(&assembly);
}

} // namespace QMX
