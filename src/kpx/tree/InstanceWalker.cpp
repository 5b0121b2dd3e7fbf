#include "kpx/tree/InstanceWalker.h"

#include "kpx/tree/AlignmentPlaceholders.h"
#include "kpx/tree/BuildingRules.h"
#include "kpx/tree/ComponentWalker.h"
#include "kpx/tree/EntityScope.h"
#include "kpx/tree/InstanceRows.h"
#include "kpx/tree/NodeFlagWriter.h"
#include "kpx/views/ViewpointWriter.h"

#include "conversion/FailureReporter.h"
#include "host/AECSourceTypeUtils.h"
#include "toolkit/DomainData.h"

namespace QMX {

void InstanceWalker::ProcessInstance(IInstance const& instance, WalkPosition const& at,
                                     ComponentWalker& components)
{
    IObject const* const child = ChildOf(instance);
    if (!child)
        return;

    KPXEntityId::Grouping const grouping(at.entityId, building_.SharesEntity(instance));
    OpenNode const node = nodes_.Open(instance, at);
    if (!node)
        return;

    OccurrencePathScope const path(at.occurrencePath, instance.Id());
    building_.ApplyIfOpening(instance, node.Inside());
    alignments_.RecordIfAlignment(instance, *child);
    viewpoints_.NoteOccurrence(at.occurrencePath, node.Entity(), instance.IsVisible());
    Fill(node, instance, *child, components);
}

IObject const* InstanceWalker::ChildOf(IInstance const& instance) const
{
    IObject const* const child = ExporterUtil::FindObject(registry_, instance.ChildId());
    auto const* const file = As<IFile>(child);
    if (!file || file->ChildIds().Size() != 1)
        return child;

    IObject const* const content = ExporterUtil::FindObject(registry_, file->ChildIds().First());
    if (content == file || content == &instance)
        failures_.ReportCorruptSource();
    return content;
}

void InstanceWalker::Fill(OpenNode const& node, IInstance const& instance, IObject const& child,
                          ComponentWalker& components)
{
    EntityScope const scope(resolver_, node, child.Id(), instance.Id());
    if (scope) {
        flags_.BeforeChild(node.Entity(), instance, child);
        rows_.WriteIdentity(node, instance, child);
    }

    WalkChild(node, instance, child, components);

    scope.ResolveReferences();
    if (scope)
        rows_.WriteProperties(node.Entity(), instance, child);
}

void InstanceWalker::WalkChild(OpenNode const& node, IInstance const& instance, IObject const& child,
                               ComponentWalker& components)
{
    if (auto const* const part = As<IPart>(&child))
        components.ProcessPartContents(*part, node.Inside());

    auto const* const assembly = As<IAssembly>(&child);
    if (!assembly)
        return;

    if (AECSourceTypeUtils::IFC::IsAlignmentSegment(ExporterUtil::SourceTypeOf(&instance))) {
        alignments_.AddAlignmentSegmentPlaceholder(instance.Id(), node);
    } else {
        components.ProcessAssembly(*assembly, node.Inside());
        if (node.OwnsEntity())
            flags_.AfterAssembly(node.Entity(), instance, *assembly);
    }
}

} // namespace QMX
