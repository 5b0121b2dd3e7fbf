/*
 * Builds the scene's hierarchy as rows of a `NodeTable`, with an `InstanceTreeNode` as the handle
 * on each row. Rows and handles are added in pairs, so a node's path id is also its row number.
 * The children of a node form a linked list of row numbers, kept in the order they were created.
 * Writing the tree shares the table, which can thus outlive the handles.
 */
#include "package/InstanceTreeNode.h"

#include "package/InstanceTreeWriterStream.h"
#include "package/store/NodeTable.h"

namespace zantrell::nimbrel::package {

/// Owned through its root. The table is shared with the package that the tree is written to.
struct InstanceTree {
    std::shared_ptr<NodeTable> table = std::make_shared<NodeTable>();
    // A deque leaves its elements in place when one is added at the end, which callers holding
    // node pointers rely on. The table's records must stay in place too, as each node keeps a
    // reference to its own.
    std::deque<InstanceTreeNode> nodes;

    InstanceTreeNode& Add(NodeKind kind, IAffineTransform const* transform)
    {
        NodeRecord& record = table->records.emplace_back();
        record.kind = kind;
        // An identity is treated like null, and the record's transform is left as it was
        // constructed.
        if (transform != nullptr && !transform->isIdentity()) {
            record.transform = IAffineTransform::create(transform->getMatrix(), transform->getTranslation(),
                                                        core::math::Vector<float>::GetResabs());
        }
        // The size is taken before the node is added, so the root gets 0 and its first child 1.
        return nodes.emplace_back(*this, record, static_cast<std::uint32_t>(nodes.size()));
    }
};

InstanceTreeNode::Owner InstanceTreeNode::createRoot(IAffineTransform const* transform)
{
    auto tree = std::make_unique<InstanceTree>();
    tree->Add(NodeKind::Inner, transform);
    // The tree is released only once its root exists, so an exception before that still frees it.
    return Owner(&tree.release()->nodes.front());
}

void InstanceTreeNode::destroyRoot(InstanceTreeNode* root)
{
    // The nodes are elements of the tree's deque and not allocations of their own, so it is the
    // tree that is deleted.
    if (root != nullptr)
        delete &root->tree_;
}

InstanceTreeNode* InstanceTreeNode::createInnerNode(IAffineTransform const* transform)
{
    return CreateChild(NodeKind::Inner, transform);
}

InstanceTreeNode* InstanceTreeNode::createGeometryNode(IAffineTransform const* transform)
{
    return CreateChild(NodeKind::Geometry, transform);
}

InstanceTreeNode* InstanceTreeNode::createCameraNode(IAffineTransform const* transform)
{
    return CreateChild(NodeKind::Camera, transform);
}

bool InstanceTreeNode::setGeometry(UTF8String const& geometryName, std::uint32_t materialIndex,
                                   InstanceTreeNode const* root)
{
    if (!Is(NodeKind::Geometry, root))
        return false;
    record_.geometryName = geometryName.str();
    // One field serves both node kinds: it is a material index here and a camera index in
    // `setCamera`.
    record_.materialOrCamera = materialIndex;
    return true;
}

bool InstanceTreeNode::setCamera(std::uint32_t cameraIndex, InstanceTreeNode const* root)
{
    if (!Is(NodeKind::Camera, root))
        return false;
    record_.materialOrCamera = cameraIndex;
    return true;
}

void InstanceTreeNode::setVisible(bool visible)
{
    record_.visible = visible;
}

void InstanceTreeNode::setDatabaseID(std::int64_t id)
{
    record_.databaseId = id;
}

std::int64_t InstanceTreeNode::getDatabaseID() const
{
    return record_.databaseId;
}

InstanceTreeNode* InstanceTreeNode::CreateChild(NodeKind kind, IAffineTransform const* transform)
{
    if (record_.kind != NodeKind::Inner)
        return nullptr;

    InstanceTreeNode& child = tree_.Add(kind, transform);
    // After children 1, 2 and 5 are added, `firstChild` is 1, row 1 points to 2, row 2 to 5, and
    // `lastChild` is 5. Keeping the last child lets a new one be appended without walking the
    // list.
    if (record_.firstChild == NodeRecord::kNoNode)
        record_.firstChild = child.pathId_;
    else
        tree_.table->records[record_.lastChild].nextSibling = child.pathId_;
    record_.lastChild = child.pathId_;
    return &child;
}

bool InstanceTreeNode::Is(NodeKind kind, InstanceTreeNode const* root) const
{
    // Compares addresses, so an inner node of the same tree does not pass for its root.
    return record_.kind == kind && root == &tree_.nodes.front();
}

void InstanceTreeWriterStream::writeInstanceTree(InstanceTreeNode const& root)
{
    nodes_ = root.tree_.table;
}

} // namespace zantrell::nimbrel::package
