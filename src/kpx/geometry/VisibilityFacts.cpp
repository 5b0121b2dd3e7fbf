/*
 * Collects visibility by object id as objects arrive, and later answers whether a body shows at an
 * occurrence path. The recording methods fill one shared store and the queries read it, so the
 * facts about a path must be in place before it is asked about. With recording off the store stays
 * empty and both queries answer that nothing is hidden.
 */
#include "kpx/geometry/VisibilityFacts.h"

#include "host/Geometry.h"
#include "host/Structure.h"
#include "toolkit/Structure.h"

#include <span>
#include <unordered_set>
#include <vector>

namespace QMX {
namespace {

/// Each object once, in the host's order. It does not recurse, since nesting has no limit here.
std::vector<IObject const*> ChildrenBeforeParents(IObject const& root, ObjectRegistry const& registry)
{
    struct Visit {
        IObject const* object;
        std::size_t nextChild = 0;
    };
    // An object is added once all its children are done. If A has the children B and C, and B also
    // has C, the order is C, B, A.
    std::vector<IObject const*> order;
    std::unordered_set<IObject const*> seen{&root};
    for (std::vector<Visit> open{{&root}}; !open.empty();) {
        Visit& visit = open.back();
        std::span<UTF8String const> const childIds = ExporterUtil::ChildIdsOf(visit.object);
        if (visit.nextChild == childIds.size()) {
            order.push_back(visit.object);
            open.pop_back();
            continue;
        }
        // The counter moves on before the push below, which may reallocate the stack and leave the
        // reference to the current visit dangling.
        IObject const* const child = ExporterUtil::FindObject(registry, childIds[visit.nextChild++]);
        // Objects are marked when they are opened, not when they are finished, so a cycle ends
        // here too. Ids that resolve to nothing are skipped.
        if (child && seen.insert(child).second)
            open.push_back({child});
    }
    return order;
}

} // namespace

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
    // Overrides are kept only for an assembly with children, but the entry below is made for an
    // empty one as well.
    if (!assembly.ChildIds().IsEmpty()) {
        for (VisibilityOverride const& entry : assembly.VisibilityOverrides())
            hierarchyAndVisibility_.SetPathToOverrideVisibility(entry.path, entry.visible);
    }
    // Assemblies and parts share this map: true here, false in RecordPart.
    hierarchyAndVisibility_.SetCompIdToCompIsAssembly(assembly.Id(), true);
}

void VisibilityFacts::RecordPart(IPart const& part)
{
    if (recording_)
        hierarchyAndVisibility_.SetCompIdToCompIsAssembly(part.Id(), false);
}

void VisibilityFacts::RecordAllWithin(IObject const& root, ObjectRegistry const& registry)
{
    if (!recording_)
        return;
    for (IObject const* const object : ChildrenBeforeParents(root, registry))
        Record(*object);
}

void VisibilityFacts::Record(IObject const& object)
{
    // The first kind that matches decides, and an object of none of these kinds leaves no fact.
    if (auto const* const instance = As<IInstance>(&object))
        RecordInstance(*instance);
    else if (auto const* const assembly = As<IAssembly>(&object))
        RecordAssembly(*assembly);
    else if (auto const* const part = As<IPart>(&object))
        RecordPart(*part);
    else if (auto const* const set = As<IGeometricSet>(&object))
        RecordSet(*set);
    else if (auto const* const sketch = As<ISketch>(&object))
        RecordGeometry(*sketch);
    else if (auto const* const geometry = As<IExtensionGeometry>(&object))
        RecordGeometry(*geometry);
}

bool VisibilityFacts::IsVisible(UTF8String const& bodyId, IdSet const& occurrencePath) const
{
    if (!recording_)
        return true;
    // A hidden body that is missing from the path is settled here, since the computation below is
    // given only the path and the store. If the path does name the body, its own flag is left to
    // that computation.
    if (hierarchyAndVisibility_.IsHiddenGeometry(bodyId) && !occurrencePath.Contains(bodyId))
        return false;
    return NetAttributeUtil::ComputeNetVisibility(occurrencePath, hierarchyAndVisibility_, true);
}

bool VisibilityFacts::IsHiddenOffPath(IPlacedObject const& container, IdSet const& occurrencePath) const
{
    // A hidden set that is on the path gives false here, which leaves the decision to IsVisible.
    return recording_ && !container.IsVisible() && !occurrencePath.Contains(container.Id());
}

} // namespace QMX
