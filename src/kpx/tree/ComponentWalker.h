#pragma once

#include "kpx/tree/WalkPosition.h"

#include "conversion/NestingGuard.h"
#include "host/Structure.h"
#include "toolkit/ObjectRegistry.h"

namespace QMX {

class BuildingRules;
class CollectionNodes;
class ComponentRows;
class ContainerWalker;
class FragmentWriter;
class InstanceWalker;
struct LayerMaps;
class NodeFlagWriter;
class SceneViews;
class StyleOverrides;

/// The other half of the walk, beside the `InstanceWalker`: goes through the children of assemblies and
/// parts. A component has no node of its own; it fills that of the instance or the root that holds it.
class ComponentWalker {
public:
    ComponentWalker(InstanceWalker& instances, ContainerWalker& containers, FragmentWriter& fragments,
                    ObjectRegistry const& registry, LayerMaps const& layers, StyleOverrides& styles,
                    BuildingRules& building, CollectionNodes& collections, ComponentRows& rows,
                    NodeFlagWriter& flags, SceneViews& views, NestingGuard& nesting)
        : instances_(instances), containers_(containers), fragments_(fragments), registry_(registry),
          layers_(layers), styles_(styles), building_(building), collections_(collections), rows_(rows),
          flags_(flags), views_(views), nesting_(nesting)
    {}

    /// Walks each child once, however often it is listed. An assembly within itself is reported and left out.
    void ProcessAssembly(IAssembly const& assembly, WalkPosition const& at);
    /// The instances that a part lists are left out.
    void ProcessPartContents(IPart const& part, WalkPosition const& at);

    /// Takes an instance, a container or a body, and answers false for anything else.
    bool ProcessChild(IObject const& object, WalkPosition const& at);

private:
    struct AssemblyVisit;

    void ProcessAssemblyChildren(AssemblyVisit& visit);
    void ProcessAlignmentRepresentations(AssemblyVisit& visit);
    void ProcessAssemblyChild(UTF8String const& childId, AssemblyVisit& visit);
    void PlaceWrittenBody(UTF8String const& bodyId, AssemblyVisit const& visit);
    void PlaceInstance(IInstance const& instance, AssemblyVisit& visit);
    void PlaceContent(IObject const& object, WalkPosition const& at);
    void ProcessPartChild(UTF8String const& childId, WalkPosition const& at);
    void Finish(IModel const& component, IdSet const& sharedStyles, WalkPosition const& at);

    InstanceWalker& instances_;
    ContainerWalker& containers_;
    FragmentWriter& fragments_;
    ObjectRegistry const& registry_;
    LayerMaps const& layers_;
    StyleOverrides& styles_;
    BuildingRules& building_;
    CollectionNodes& collections_;
    ComponentRows& rows_;
    NodeFlagWriter& flags_;
    SceneViews& views_;
    NestingGuard& nesting_;
};

} // namespace QMX
