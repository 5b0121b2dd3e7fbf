#pragma once

#include "kpx/tree/NodeWriter.h"

#include "conversion/NestingGuard.h"
#include "host/Curve.h"

namespace QMX {

class FragmentWriter;
class ReferenceResolver;
class ViewpointWriter;
class VisibilityFacts;

/// Walks what holds geometry directly. None of it leads back to an instance or a component.
class ContainerWalker {
public:
    ContainerWalker(ObjectRegistry const& registry, EncodedIds const& ids, NodeWriter& nodes,
                    FragmentWriter& fragments, EntityWriter& entities, ReferenceResolver& resolver,
                    VisibilityFacts const& visibility, ViewpointWriter& viewpoints, NestingGuard& nesting)
        : registry_(registry), ids_(ids), nodes_(nodes), fragments_(fragments), entities_(entities),
          resolver_(resolver), visibility_(visibility), viewpoints_(viewpoints), nesting_(nesting)
    {}

    /// Takes a body or any of the four kinds of container below, and answers false for anything else.
    bool ProcessContent(IObject const& object, WalkPosition const& at);

    /// Under a grid the set is hidden, and each of its curves is an entity even where the grid is grouped.
    void ProcessGeometricSet(IGeometricSet const& set, WalkPosition const& at);
    void ProcessSketch(ISketch const& sketch, WalkPosition const& at);

    /// These two make no inner node: their bodies share one entity, under the container's name.
    void ProcessExtensionGeometryChild(IExtensionGeometry const& geometry, WalkPosition const& at);
    void ProcessAnnotationCallout(IAnnotationCallout const& callout, WalkPosition const& at);

    void ProcessAnnotationCalloutElement(IAnnotationCalloutElement const& element, WalkPosition const& at,
                                         std::u16string_view displayName);

    /// Whether the path ends at a grid.
    bool IsGridPath(IdSet const& occurrencePath) const;

private:
    void FillSet(IGeometricSet const& set, OpenNode const& node, bool isGrid);
    void ProcessSetChild(UTF8String const& childId, WalkPosition const& at, bool isGrid);
    void AddGridAxis(ICurve const& curve, WalkPosition const& at);

    void WriteNames(IPlacedObject const& container, std::string_view kindWord, OpenNode const& node);
    /// The position for the container's bodies.
    WalkPosition Within(IPlacedObject const& container, WalkPosition at) const;

    ObjectRegistry const& registry_;
    EncodedIds const& ids_;
    NodeWriter& nodes_;
    FragmentWriter& fragments_;
    EntityWriter& entities_;
    ReferenceResolver& resolver_;
    VisibilityFacts const& visibility_;
    ViewpointWriter& viewpoints_;
    NestingGuard& nesting_;
};

} // namespace QMX
