#pragma once

#include "kpx/tree/NodeWriter.h"

namespace QMX {

class AlignmentPlaceholders;
class BuildingRules;
class ComponentWalker;
class FailureReporter;
class InstanceRows;
class NodeFlagWriter;
class ReferenceResolver;
class ViewpointWriter;

/// One half of the walk: makes the node of an instance, and hands what it places back to the
/// `ComponentWalker`, the other half, which calls it.
class InstanceWalker {
public:
    InstanceWalker(ObjectRegistry const& registry, NodeWriter& nodes, InstanceRows& rows,
                   NodeFlagWriter& flags, BuildingRules& building, AlignmentPlaceholders& alignments,
                   ReferenceResolver& resolver, ViewpointWriter& viewpoints, FailureReporter& failures)
        : registry_(registry), nodes_(nodes), rows_(rows), flags_(flags), building_(building),
          alignments_(alignments), resolver_(resolver), viewpoints_(viewpoints), failures_(failures)
    {}

    /// A hidden instance keeps its node, and one of an unknown object gets none. `components` walks the
    /// assembly or part that the instance places.
    void ProcessInstance(IInstance const& instance, WalkPosition const& at, ComponentWalker& components);

private:
    /// A file with a single child stands for that child.
    IObject const* ChildOf(IInstance const& instance) const;
    void Fill(OpenNode const& node, IInstance const& instance, IObject const& child,
              ComponentWalker& components);
    void WalkChild(OpenNode const& node, IInstance const& instance, IObject const& child,
                   ComponentWalker& components);

    ObjectRegistry const& registry_;
    NodeWriter& nodes_;
    InstanceRows& rows_;
    NodeFlagWriter& flags_;
    BuildingRules& building_;
    AlignmentPlaceholders& alignments_;
    ReferenceResolver& resolver_;
    ViewpointWriter& viewpoints_;
    FailureReporter& failures_;
};

} // namespace QMX
