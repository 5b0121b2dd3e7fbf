#pragma once

#include "package/Types.h"

#include <cstdint>
#include <memory>

namespace zantrell::nimbrel::package {

struct NodeRecord;
struct InstanceTree;
enum class NodeKind : std::uint8_t;

/// A node of the scene's hierarchy. Every node lives, at one address, as long as its root.
class InstanceTreeNode {
public:
    struct Destroyer {
        void operator()(InstanceTreeNode* root) const { destroyRoot(root); }
    };
    using Owner = std::unique_ptr<InstanceTreeNode, Destroyer>;

    /// Here and below the transform is copied, and null stands for the identity.
    [[nodiscard]] static Owner createRoot(IAffineTransform const* transform);
    /// Frees the whole tree. Called by `Owner`.
    static void destroyRoot(InstanceTreeNode* root);

    /// These append a child. They answer null on a geometry or camera node, which has no children.
    InstanceTreeNode* createInnerNode(IAffineTransform const* transform = nullptr);
    InstanceTreeNode* createGeometryNode(IAffineTransform const* transform = nullptr);
    InstanceTreeNode* createCameraNode(IAffineTransform const* transform = nullptr);

    /// Shows the geometry of that name in the material whose name is the index in decimal. Both are looked up
    /// when the package closes. False unless this is a geometry node of the tree of `root`.
    bool setGeometry(UTF8String const& geometryName, std::uint32_t materialIndex,
                     InstanceTreeNode const* root);
    /// False unless this is a camera node of the tree of `root`.
    bool setCamera(std::uint32_t cameraIndex, InstanceTreeNode const* root);

    /// Hiding a node hides everything below it.
    void setVisible(bool visible);

    /// The node's entity in the property database; 0 for none.
    void setDatabaseID(std::int64_t id);
    std::int64_t getDatabaseID() const;

    /// Names the node within its tree.
    std::uint32_t getPathID() const { return pathId_; }

    InstanceTreeNode(InstanceTree& tree, NodeRecord& record, std::uint32_t pathId)
        : tree_(tree), record_(record), pathId_(pathId)
    {}
    InstanceTreeNode(InstanceTreeNode const&) = delete;
    InstanceTreeNode& operator=(InstanceTreeNode const&) = delete;

private:
    friend class InstanceTreeWriterStream;

    InstanceTreeNode* CreateChild(NodeKind kind, IAffineTransform const* transform);
    bool Is(NodeKind kind, InstanceTreeNode const* root) const;

    InstanceTree& tree_;
    NodeRecord& record_;
    std::uint32_t pathId_;
};

} // namespace zantrell::nimbrel::package
