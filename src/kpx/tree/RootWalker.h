#pragma once

#include "kpx/tree/NodeWriter.h"

namespace QMX {

class BuildingRules;
class ComponentWalker;
struct DocumentObjectSchemaData;
class FragmentWriter;
class ReferenceResolver;
class SceneMetadata;
class StyleOverrides;

/// Gives the root of the tree its entity, and starts the walk from there.
class RootWalker {
public:
    RootWalker(TreeNode& treeRoot, ObjectRegistry const& registry, DocumentObjectSchemaData const& schema,
               NodeWriter& nodes, ComponentWalker& components, FragmentWriter& fragments,
               EntityWriter& entities, ReferenceResolver& resolver, StyleOverrides& styles,
               BuildingRules const& building, SceneUnits& units, SceneMetadata& metadata)
        : treeRoot_(treeRoot), registry_(registry), schema_(schema), nodes_(nodes), components_(components),
          fragments_(fragments), entities_(entities), resolver_(resolver), styles_(styles),
          building_(building), units_(units), metadata_(metadata)
    {}

    /// Both answer false, having walked nothing, when the root cannot have an entity.
    [[nodiscard]] bool WalkDocument(IFile const& file);
    /// For the assembly or part that is the root of a DGN model.
    [[nodiscard]] bool WalkModel(IModel const& root);

private:
    /// Answers the database path of the tree's root; none when that gets no entity.
    std::optional<IdSet> DescribeTreeRoot(UTF8String const& rootId, IModel const& root);

    void WalkDocumentChild(UTF8String const& childId, IdSet& databasePath);
    void WalkTopLevelComponent(IModel const& component, IdSet& databasePath);
    void DescribeTopLevelComponent(OpenNode const& node, IModel const& component);
    void WriteNames(OpenNode const& node, IModel const& component);
    void WalkContents(OpenNode const& node, IModel const& component);

    TreeNode& treeRoot_;
    ObjectRegistry const& registry_;
    DocumentObjectSchemaData const& schema_;
    NodeWriter& nodes_;
    ComponentWalker& components_;
    FragmentWriter& fragments_;
    EntityWriter& entities_;
    ReferenceResolver& resolver_;
    StyleOverrides& styles_;
    BuildingRules const& building_;
    SceneUnits& units_;
    SceneMetadata& metadata_;
};

} // namespace QMX
