// Assemblies are in ComponentWalkerAssemblies.cpp.

#include "kpx/tree/ComponentWalker.h"

#include "kpx/tree/BuildingRules.h"
#include "kpx/tree/ComponentRows.h"
#include "kpx/tree/ContainerWalker.h"
#include "kpx/tree/FragmentWriter.h"
#include "kpx/tree/InstanceWalker.h"
#include "kpx/tree/SceneViews.h"

namespace QMX {

bool ComponentWalker::ProcessChild(IObject const& object, WalkPosition const& at)
{
    // Instances must be picked out first, since the container walker does not take them. This
    // walker goes along so that the instance walker can come back to it.
    auto const* const instance = As<IInstance>(&object);
    if (!instance)
        return containers_.ProcessContent(object, at);
    instances_.ProcessInstance(*instance, at, *this);
    return true;
}

void ComponentWalker::ProcessPartContents(IPart const& part, WalkPosition const& at)
{
    building_.ApplyIfSpace(building_.CurrentEnclosure(), at);

    IdSet sharedStyles;
    for (UTF8String const& childId : part.ChildIds()) {
        building_.CollectSharedStyles(childId, at, sharedStyles);
        ProcessPartChild(childId, at);
    }
    // The styles are complete only after the loop, so the rows have to wait for it.
    Finish(part, sharedStyles, at);
}

void ComponentWalker::ProcessPartChild(UTF8String const& childId, WalkPosition const& at)
{
    OccurrencePathScope const path(at.occurrencePath, childId);
    // An id with no object in the registry is taken for a written body. The answer of
    // ProcessContent is dropped, which is how a listed instance gets passed over.
    if (IObject const* const child = ExporterUtil::FindObject(registry_, childId))
        containers_.ProcessContent(*child, at);
    else
        fragments_.AddGeometryFragment(childId, at);
}

void ComponentWalker::Finish(IModel const& component, IdSet const& sharedStyles, WalkPosition const& at)
{
    views_.WriteViewsOf(component);
    // Views are written in any case, but a component whose node merely shares an entity adds no
    // rows to it.
    if (at.entityId.OwnsCurrentId())
        rows_.Write(at.parent.getDatabaseID(), component, sharedStyles);
}

} // namespace QMX
