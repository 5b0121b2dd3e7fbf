// Geometric sets are in ContainerWalkerSets.cpp.

#include "kpx/tree/ContainerWalker.h"

#include "kpx/geometry/VisibilityFacts.h"
#include "kpx/tree/EntityScope.h"
#include "kpx/tree/FragmentWriter.h"
#include "kpx/views/ViewpointWriter.h"

namespace QMX {

bool ContainerWalker::ProcessContent(IObject const& object, WalkPosition const& at)
{
    // Each container counts as taken even if it is empty or its node is refused. Only AddBody can
    // answer false.
    if (auto const* const set = As<IGeometricSet>(&object))
        ProcessGeometricSet(*set, at);
    else if (auto const* const sketch = As<ISketch>(&object))
        ProcessSketch(*sketch, at);
    else if (auto const* const geometry = As<IExtensionGeometry>(&object))
        ProcessExtensionGeometryChild(*geometry, at);
    else if (auto const* const callout = As<IAnnotationCallout>(&object))
        ProcessAnnotationCallout(*callout, at);
    else
        return fragments_.AddBody(object, at);
    return true;
}

void ContainerWalker::ProcessSketch(ISketch const& sketch, WalkPosition const& at)
{
    // Leaving early keeps an empty sketch from getting a node.
    if (sketch.CurveIds().IsEmpty())
        return;
    OpenNode const node = nodes_.Open(sketch, Within(sketch, at));
    if (!node)
        return;

    EntityScope const scope(resolver_, node, sketch.Id());
    // Names are written only by a node that owns its entity; one that shares it would otherwise
    // put the sketch's name on the shared entity.
    if (scope)
        WriteNames(sketch, "sketch", node);
    for (UTF8String const& curveId : sketch.CurveIds())
        fragments_.AddBodyById(curveId, node.Inside());
    // The scope must still be open here, and the curves must already have been added.
    scope.ResolveReferences();
}

void ContainerWalker::ProcessExtensionGeometryChild(IExtensionGeometry const& geometry,
                                                    WalkPosition const& at)
{
    // The grouping lasts to the end of the method, so it covers all the bodies added in the loop.
    KPXEntityId::Grouping const grouping(at.entityId);
    WalkPosition const inside = Within(geometry, at);
    for (UTF8String const& childId : geometry.ChildIds())
        fragments_.AddBodyById(childId, inside, {.displayName = geometry.Name()});
}

void ContainerWalker::ProcessAnnotationCallout(IAnnotationCallout const& callout, WalkPosition const& at)
{
    if (callout.ChildIds().IsEmpty())
        return;

    KPXEntityId::Grouping const grouping(at.entityId);
    for (UTF8String const& id : callout.ChildIds()) {
        // Ids that do not lead to a callout element are skipped.
        if (auto const* const element = ExporterUtil::FindObject<IAnnotationCalloutElement>(registry_, id))
            ProcessAnnotationCalloutElement(*element, at, callout.Name());
    }
    // The id is read while the grouping is still alive, so that the occurrence is noted with the
    // entity that the bodies share.
    viewpoints_.NoteOccurrence(at.occurrencePath, at.entityId.CurrentId(), callout.IsVisible());
}

void ContainerWalker::ProcessAnnotationCalloutElement(IAnnotationCalloutElement const& element,
                                                      WalkPosition const& at, std::u16string_view displayName)
{
    // The path grows by two ids for each body. From a path P, element E with children C and D
    // gives P, E, C and then P, E, D.
    OccurrencePathScope const elementPath(at.occurrencePath, element.Id());
    for (UTF8String const& childId : element.ChildIds()) {
        OccurrencePathScope const childPath(at.occurrencePath, childId);
        fragments_.AddBodyById(childId, at, {.displayName = displayName});
    }
}

// Call it only for a node that owns its entity, as both callers do by testing their scope.
void ContainerWalker::WriteNames(IPlacedObject const& container, std::string_view kindWord,
                                 OpenNode const& node)
{
    entities_.WriteEntityNames(node.Entity(), {.displayName = container.Name(),
                                               .kindWord = kindWord,
                                               .materialKeys = container.Styles(),
                                               .parent = node.ParentEntity()});
}

WalkPosition ContainerWalker::Within(IPlacedObject const& container, WalkPosition at) const
{
    // The position is a copy, so the caller's stays as it was. Once concealed, it stays concealed
    // for everything further in.
    at.concealed = at.concealed || visibility_.IsHiddenOffPath(container, at.occurrencePath);
    return at;
}

} // namespace QMX
