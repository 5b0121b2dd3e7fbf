/*
 * Starts the walk of a document or a single model by giving the tree root an entity and opening
 * the nodes directly below it. Both entry points call DescribeTreeRoot first, since later database
 * paths extend the one it returns, and they stop when it returns none. WalkDocument then hands
 * each child to the fragment writer, to WalkTopLevelComponent or to the component walker, while
 * WalkModel opens one node for the model itself. Object references, where resolved here, wait
 * until the contents have been walked.
 */
#include "kpx/tree/RootWalker.h"

#include "kpx/properties/DefaultNames.h"
#include "kpx/tree/BuildingRules.h"
#include "kpx/tree/ComponentWalker.h"
#include "kpx/tree/EntityScope.h"
#include "kpx/tree/FragmentWriter.h"
#include "kpx/tree/StyleOverrides.h"
#include "kpx/views/SceneMetadata.h"

#include "host/Consumer.h"
#include "host/StringUtil.h"

namespace QMX {

bool RootWalker::WalkDocument(IFile const& file)
{
    std::optional<IdSet> databasePath = DescribeTreeRoot(file.Id(), file);
    if (!databasePath)
        return false;

    pdb::Id const entity = treeRoot_.getDatabaseID();
    if (building_.HasAECDomainData())
        entities_.WriteNodeFlags(entity, NodeFlags::Collection);
    for (UTF8String const& childId : file.ChildIds())
        WalkDocumentChild(childId, *databasePath);
    // Must follow the loop, because the entities below the root are registered while the children
    // are walked.
    resolver_.ResolveObjectReferences(file.Id(), entity, *databasePath);
    return true;
}

bool RootWalker::WalkModel(IModel const& root)
{
    // The model also has a node below the tree's root, and the two must not share an entity.
    std::optional<IdSet> databasePath = DescribeTreeRoot(root.Id() + "_root", root);
    if (!databasePath)
        return false;

    // A WalkStart brings its own entity id and an empty occurrence path; only the database path
    // carries on from the tree's root.
    WalkStart start(treeRoot_, *databasePath, &root);
    OpenNode const node = nodes_.OpenUnplaced(root, start.Position());
    if (!node)
        return false;

    WriteNames(node, root);
    WalkContents(node, root);
    entities_.WriteFileProperties(node.Entity(), root.FileProperties());
    return true;
}

std::optional<IdSet> RootWalker::DescribeTreeRoot(UTF8String const& rootId, IModel const& root)
{
    // For a model "abc", the root's path is the encoded "abc_root" alone, and the node below
    // appends its own encoded "abc".
    IdSet databasePath{StringUtil::ToBase64(rootId)};
    pdb::Id const entity = entities_.RegisterEntity(databasePath);
    if (entity == 0)
        return std::nullopt;

    // Has to be set before any child opens: WalkDocument reads the id back from the root, and
    // child nodes report it as their parent entity.
    treeRoot_.setDatabaseID(entity);
    resolver_.SetRootScope({.id = rootId, .entity = entity});
    entities_.WriteDocumentProperties(entity, schema_.schemaName, schema_.schemaVersion);
    entities_.WriteEntityNames(entity,
                               {.displayName = root.Name(), .kindWord = "root", .nameFromFilePath = true});
    entities_.WriteFileProperties(entity, root.FileProperties());
    return databasePath;
}

void RootWalker::WalkDocumentChild(UTF8String const& childId, IdSet& databasePath)
{
    // Overrides are keyed by occurrence path, and each child starts that path afresh. Since the
    // first override of a path holds, entries left from the previous child could win over those of
    // this one.
    styles_.Clear();
    WalkStart start(treeRoot_, databasePath);

    IObject const* const child = ExporterUtil::FindObject(registry_, childId);
    // An id that the registry does not know is taken for a geometry fragment directly under the
    // root.
    if (!child) {
        fragments_.AddGeometryFragment(childId, start.Position());
        return;
    }
    if (As<IAssembly>(child) || As<IPart>(child)) {
        // Gets no position from here, because it makes its own WalkStart with the component as the
        // object at which the occurrence path starts.
        WalkTopLevelComponent(*As<IModel>(child), databasePath);
        return;
    }
    // The document places no callout of its own, unlike a part or an assembly.
    if (As<IAnnotationCallout>(child)) {
        AssertionHook();
        return;
    }
    if (!components_.ProcessChild(*child, start.Position()))
        AssertionHook();
}

void RootWalker::WalkTopLevelComponent(IModel const& component, IdSet& databasePath)
{
    WalkStart start(treeRoot_, databasePath, &component);
    OpenNode const node = nodes_.OpenUnplaced(component, start.Position());
    if (!node)
        return;

    EntityScope const scope(resolver_, node, component.Id());
    DescribeTopLevelComponent(node, component);
    WalkContents(node, component);
    // Comes after the contents, whose entities the references may name, and while the scope is
    // still open.
    scope.ResolveReferences();

    entities_.WriteFileProperties(node.Entity(), component.FileProperties());
    // Has an effect only while the document unit is unknown, so the first component that has a
    // display unit decides it for those that follow.
    units_.FallBackOn(component);
    // An assembly's properties are dealt with before its contents, in DescribeTopLevelComponent,
    // which leaves only a part's to write here.
    if (As<IPart>(&component))
        entities_.WriteProperties(node.Entity(), component.Properties());
    else
        metadata_.WriteReferencePointTransform(component);
}

void RootWalker::DescribeTopLevelComponent(OpenNode const& node, IModel const& component)
{
    bool const isAssembly = As<IAssembly>(&component) != nullptr;
    // In a building model an assembly is a mere collection: it is named without regard to the file
    // path, and returning early keeps its general properties from being written.
    if (isAssembly && building_.HasAECDomainData()) {
        entities_.WriteNodeFlags(node.Entity(), NodeFlags::Collection);
        entities_.WriteEntityNames(node.Entity(),
                                   {.displayName = GetDefaultObjectName(&component, component.Name()),
                                    .kindWord = "assembly",
                                    .parent = node.ParentEntity()});
        return;
    }

    WriteNames(node, component);
    if (isAssembly)
        entities_.WriteProperties(node.Entity(), component.Properties());
}

void RootWalker::WriteNames(OpenNode const& node, IModel const& component)
{
    entities_.WriteEntityNames(node.Entity(), {.displayName = component.Name(),
                                               .kindWord = As<IPart>(&component) ? "part" : "assembly",
                                               .parent = node.ParentEntity(),
                                               .nameFromFilePath = true});
}

void RootWalker::WalkContents(OpenNode const& node, IModel const& component)
{
    if (auto const* const assembly = As<IAssembly>(&component))
        components_.ProcessAssembly(*assembly, node.Inside());
    else if (auto const* const part = As<IPart>(&component))
        components_.ProcessPartContents(*part, node.Inside());
}

} // namespace QMX
