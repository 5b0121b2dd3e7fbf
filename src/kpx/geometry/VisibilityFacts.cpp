#include "kpx/geometry/VisibilityFacts.h"

#include "host/Structure.h"

namespace QMX {

void VisibilityFacts::RecordGeometry(IPlacedObject const& geometry)
{
    if (recording_ && !geometry.IsVisible())
        hierarchyAndVisibility_.SetInvisibleGeometry(geometry.Id());
}

void VisibilityFacts::RecordSet(IGeometricSet const& set)
{
    if (recording_)
        hierarchyAndVisibility_.SetGSIdToVisibility(set.Id(), set.IsVisible());
}

void VisibilityFacts::RecordInstance(IInstance const& instance)
{
    if (recording_)
        hierarchyAndVisibility_.SetInsIdToInsInfo(instance.Id(), {instance.IsVisible(), instance.ChildId()});
}

void VisibilityFacts::RecordAssembly(IAssembly const& assembly)
{
    if (!recording_)
        return;
    if (!assembly.ChildIds().IsEmpty()) {
        for (VisibilityOverride const& entry : assembly.VisibilityOverrides())
            hierarchyAndVisibility_.SetPathToOverrideVisibility(entry.path, entry.visible);
    }
    hierarchyAndVisibility_.SetCompIdToCompIsAssembly(assembly.Id(), true);
}

void VisibilityFacts::RecordPart(IPart const& part)
{
    if (recording_)
        hierarchyAndVisibility_.SetCompIdToCompIsAssembly(part.Id(), false);
}

bool VisibilityFacts::IsVisible(UTF8String const& bodyId, IdSet const& occurrencePath) const
{
    if (!recording_)
        return true;
    if (hierarchyAndVisibility_.IsHiddenGeometry(bodyId) && !occurrencePath.Contains(bodyId))
        return false;
    return NetAttributeUtil::ComputeNetVisibility(occurrencePath, hierarchyAndVisibility_, true);
}

bool VisibilityFacts::IsHiddenOffPath(IPlacedObject const& container, IdSet const& occurrencePath) const
{
    return recording_ && !container.IsVisible() && !occurrencePath.Contains(container.Id());
}

} // namespace QMX
