// The walk of an assembly.

#include "kpx/tree/ComponentWalker.h"

#include "kpx/building/SingleAppearance.h"
#include "kpx/tree/BuildingRules.h"
#include "kpx/tree/CollectionNodes.h"
#include "kpx/tree/ContainerWalker.h"
#include "kpx/tree/FragmentWriter.h"
#include "kpx/tree/InstanceWalker.h"
#include "kpx/tree/NodeFlagWriter.h"
#include "kpx/tree/SceneViews.h"
#include "kpx/tree/StyleOverrides.h"

#include "host/AECSourceTypeUtils.h"

#include <algorithm>
#include <unordered_set>

namespace QMX {

// The state of one ProcessAssembly call, handed to the methods that place its children. It refers
// to the caller's assembly and position, so it must not outlive that call.
struct ComponentWalker::AssemblyVisit {
    IAssembly const& assembly;
    WalkPosition const& at;
    Enclosure enclosure;

    /// Only within a spatial element.
    std::optional<KPXAECCollectionMap> collections;
    std::unordered_set<UTF8String> processed;
    IdSet sharedStyles;
};

void ComponentWalker::ProcessAssembly(IAssembly const& assembly, WalkPosition const& at)
{
    // The level has to live to the end of the method, because the assembly may turn up again
    // anywhere below its children.
    NestingGuard::Level const level(nesting_, assembly);
    if (!level)
        return;

    styles_.AddThoseOf(assembly);
    // The enclosure is read once, before any child opens a scope of its own, so all children are
    // judged by the same one.
    AssemblyVisit visit{.assembly = assembly, .at = at, .enclosure = building_.CurrentEnclosure()};
    // The optional itself is the switch: an empty map means that instances are grouped by type, no
    // map that they stay directly under the node.
    if (AECSourceTypeUtils::IFC::IsSpatialElement(visit.enclosure.type))
        visit.collections.emplace();

    // The node of a space stays visible when there are elements in it.
    if (!HasInstanceChild(assembly, registry_)) {
        building_.ApplyIfSpace(visit.enclosure, at);
        if (at.entityId.OwnsCurrentId())
            flags_.NoteAssemblyWithoutInstances(assembly);
    }

    ProcessAssemblyChildren(visit);
    ProcessAlignmentRepresentations(visit);
    Finish(assembly, visit.sharedStyles, at);
}

void ComponentWalker::ProcessAssemblyChildren(AssemblyVisit& visit)
{
    // Storeys go first and so decide the order. With storeys B and A and listed children A and C,
    // the walk takes B, A, C.
    for (IInstance const* const storey : building_.StoreysOf(visit.enclosure))
        ProcessAssemblyChild(storey->Id(), visit);
    for (UTF8String const& childId : visit.assembly.ChildIds())
        ProcessAssemblyChild(childId, visit);
}

void ComponentWalker::ProcessAlignmentRepresentations(AssemblyVisit& visit)
{
    for (UTF8String const& id : building_.AlignmentRepresentationsOf(visit.assembly, visit.at.occurrencePath))
        ProcessAssemblyChild(id, visit);
}

void ComponentWalker::ProcessAssemblyChild(UTF8String const& childId, AssemblyVisit& visit)
{
    // The set covers storeys, listed children and alignment representations alike. A repeated id
    // stops here, before its styles are gathered again.
    if (!visit.processed.insert(childId).second)
        return;
    building_.CollectSharedStyles(childId, visit.at, visit.sharedStyles);

    IObject const* const child = ExporterUtil::FindObject(registry_, childId);
    if (!child)
        PlaceWrittenBody(childId, visit);
    else if (auto const* const instance = As<IInstance>(child))
        PlaceInstance(*instance, visit);
    else
        PlaceContent(*child, visit.at);
}

void ComponentWalker::PlaceWrittenBody(UTF8String const& bodyId, AssemblyVisit const& visit)
{
    FragmentOptions options = building_.BodyOptionsIn(visit.enclosure);
    options.layer = ExporterUtil::LayerInfoOf(visit.assembly.LayerKey(), layers_);
    // The assembly's layer takes precedence; the body's own is looked up only when the assembly
    // has none.
    if (!options.layer)
        options.layer = ExporterUtil::LayerInfoOf(bodyId, layers_);

    OccurrencePathScope const path(visit.at.occurrencePath, bodyId);
    fragments_.AddGeometryFragment(bodyId, visit.at, options);
}

void ComponentWalker::PlaceInstance(IInstance const& instance, AssemblyVisit& visit)
{
    WalkPosition const& at = visit.at;
    if (!visit.collections)
        instances_.ProcessInstance(instance, at, *this);
    else if (TreeNode* const parent = collections_.CreateCollectionNodes(*visit.collections, instance, at))
        instances_.ProcessInstance(instance, at.Under(*parent), *this);
}

void ComponentWalker::PlaceContent(IObject const& object, WalkPosition const& at)
{
    // A viewpoint names the objects that it overrides by their paths.
    std::optional<OccurrencePathScope> path;
    if (views_.WantsViewpoints())
        path.emplace(at.occurrencePath, object.Id());
    containers_.ProcessContent(object, at);
}

} // namespace QMX
