// Geometric sets, among them those that hold the axes of a grid.

#include "kpx/tree/ContainerWalker.h"

#include "kpx/tree/EntityScope.h"
#include "kpx/tree/FragmentWriter.h"

#include "conversion/TypeIds.h"
#include "extension_data/Reading.h"
#include "toolkit/DomainData.h"

namespace QMX {

bool ContainerWalker::IsGridPath(IdSet const& occurrencePath) const
{
    // Last needs an element, so an empty path is answered before it is read.
    if (occurrencePath.IsEmpty())
        return false;
    IObject const* const last = ExporterUtil::FindObject(registry_, occurrencePath.Last());
    return ExporterUtil::AECTypeIdOf(last) == AECDomainDataTypeIds::kGrid;
}

void ContainerWalker::ProcessGeometricSet(IGeometricSet const& set, WalkPosition const& at)
{
    if (set.ChildIds().IsEmpty())
        return;
    // Sets can hold sets through ProcessSetChild, so one that contains itself would otherwise
    // never end.
    NestingGuard::Level const level(nesting_, set);
    if (!level)
        return;

    bool const isGrid = IsGridPath(at.occurrencePath);
    // This is a local copy, so grouping it leaves the caller's id alone. Under a grid it starts
    // afresh, which detaches the set from any group that the grid is in.
    KPXEntityId entityId = isGrid ? KPXEntityId() : at.entityId;
    // The grouping depends on the shared entity mark and must outlive FillSet, where the children
    // are added.
    KPXEntityId::Grouping const grouping(entityId, HasExtensionData(set, TypeIds::kSharedEntity));
    OpenNode const node = nodes_.Open(set, Within(set, at).With(entityId));
    if (!node)
        return;

    if (isGrid)
        node.Node().setVisible(false);
    FillSet(set, node, isGrid);
}

void ContainerWalker::FillSet(IGeometricSet const& set, OpenNode const& node, bool isGrid)
{
    EntityScope const scope(resolver_, node, set.Id());
    if (scope) {
        entities_.WriteObjectLayer(node.Entity(), set.Id());
        WriteNames(set, "geometricset", node);
    }

    for (UTF8String const& childId : set.ChildIds())
        ProcessSetChild(childId, node.Inside(), isGrid);

    // References are resolved for the set only once its children are in, and its properties
    // follow.
    scope.ResolveReferences();
    if (scope)
        entities_.WriteProperties(node.Entity(), set.Properties());
}

void ContainerWalker::ProcessSetChild(UTF8String const& childId, WalkPosition const& at, bool isGrid)
{
    OccurrencePathScope const path(at.occurrencePath, childId);
    IObject const* const child = ExporterUtil::FindObject(registry_, childId);

    if (!child)
        fragments_.AddGeometryFragment(childId, at);
    else if (auto const* const curve = As<ICurve>(child); curve && isGrid)
        AddGridAxis(*curve, at);
    else if (!As<ISketch>(child) && !As<IAnnotationCallout>(child))
        ProcessContent(*child, at);
}

void ContainerWalker::AddGridAxis(ICurve const& curve, WalkPosition const& at)
{
    // The caller has already put the plain id on the occurrence path; the database path needs the
    // encoded one.
    OccurrencePathScope const path(at.databasePath, ids_.Encode(curve.Id()));
    // A fresh id keeps each axis out of the set's grouping. It has to live until AddBody returns.
    KPXEntityId ungrouped;
    fragments_.AddBody(curve, at.With(ungrouped), {.displayName = curve.Name()});
}

} // namespace QMX
