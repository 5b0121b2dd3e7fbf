#include "kpx/tree/GroupFolders.h"

#include "kpx/tree/EntityScope.h"
#include "kpx/tree/FragmentWriter.h"

#include "toolkit/KPXPointCloud.h"

namespace QMX {

void GroupFolders::Write(IFile const& file, TreeNode& treeRoot)
{
    for (AECGroupsOfType const& groups : CollectAECGroupsByType(file.GroupIds(), registry_))
        WriteFolder(file, groups, treeRoot);
}

void GroupFolders::WriteFolder(IFile const& file, AECGroupsOfType const& groups, TreeNode& treeRoot)
{
    IdSet databasePath;
    WalkStart start(treeRoot, databasePath);
    OpenNode const folder = nodes_.OpenFolder(file.Id() + groups.type, start.Position());
    if (!folder)
        return;

    entities_.WriteEntityNames(folder.Entity(), {.displayName = ToUTF16(groups.type),
                                                 .kindWord = groups.type,
                                                 .parent = folder.ParentEntity(),
                                                 .nameFromFilePath = true});
    ProcessGroup(groups.groups, folder.Node(), databasePath);
    entities_.WriteNodeFlags(folder.Entity(), NodeFlags::Collection);
}

void GroupFolders::ProcessGroup(std::vector<IGroup const*> const& groups, TreeNode& folder,
                                IdSet& databasePath)
{
    auto const placeholder =
        ExporterUtil::MakeBoxCentrePointCloud(UTF8String(kGroupPlaceholderId), bounds_.Get());
    for (IGroup const* const group : groups) {
        WalkStart start(folder, databasePath, group);
        WriteGroup(*group, *placeholder, start.Position());
    }
}

void GroupFolders::WriteGroup(IGroup const& group, IPointCloud const& placeholder, WalkPosition const& at)
{
    OpenNode const node = nodes_.OpenUnplaced(group, at);
    if (!node)
        return;

    EntityScope const scope(resolver_, node, group.Id());
    entities_.WriteEntityNames(
        node.Entity(), {.displayName = group.Name(), .kindWord = "group", .parent = node.ParentEntity()});
    if (rows_.CanWriteGroupObjects()) {
        fragments_.AddBody(placeholder, node.Inside());
        rows_.WriteGroupObjects(node.Entity(), group);
    }
    entities_.WriteNodeFlags(node.Entity(), NodeFlags::Leaf);
    scope.ResolveReferences();
}

} // namespace QMX
