#pragma once

#include "kpx/building/Groups.h"
#include "kpx/tree/NodeWriter.h"

namespace QMX {

class FragmentWriter;
class IPointCloud;
class ReferenceResolver;

/// Lists the systems, zones and other groups of a building below the root, in one folder for each type.
/// A group has no geometry, so each shows the same point in the middle of the model.
class GroupFolders {
public:
    GroupFolders(ObjectRegistry const& registry, NodeWriter& nodes, FragmentWriter& fragments,
                 EntityWriter& entities, GroupWriter& rows, ReferenceResolver& resolver,
                 ModelBounds const& bounds)
        : registry_(registry), nodes_(nodes), fragments_(fragments), entities_(entities), rows_(rows),
          resolver_(resolver), bounds_(bounds)
    {}

    /// Call it after the walk of the document.
    void Write(IFile const& file, TreeNode& treeRoot);

private:
    void WriteFolder(IFile const& file, AECGroupsOfType const& groups, TreeNode& treeRoot);
    void ProcessGroup(std::vector<IGroup const*> const& groups, TreeNode& folder, IdSet& databasePath);
    void WriteGroup(IGroup const& group, IPointCloud const& placeholder, WalkPosition const& at);

    ObjectRegistry const& registry_;
    NodeWriter& nodes_;
    FragmentWriter& fragments_;
    EntityWriter& entities_;
    GroupWriter& rows_;
    ReferenceResolver& resolver_;
    ModelBounds const& bounds_;
};

} // namespace QMX
