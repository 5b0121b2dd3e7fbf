#pragma once

#include "kpx/properties/EntityWriter.h"
#include "kpx/tree/EncodedIds.h"
#include "kpx/tree/ModelBounds.h"
#include "kpx/tree/SceneUnits.h"
#include "kpx/tree/WalkPosition.h"

#include "toolkit/OccurrencePathScope.h"

#include <unordered_set>

namespace QMX {

/// What an inner node adds to the position of the walk.
struct NodePlacement {
    /// For the database path.
    UTF8String const& encodedId;
    /// May be null.
    Matrix3d const* matrix = nullptr;
};

class NodeWriter;

/// An inner node that the walk is in. While it lives its id is on the database path, its transform applies to
/// the model bounds, and its entity is the current one.
class [[nodiscard]] OpenNode {
public:
    OpenNode(OpenNode const&) = delete;
    OpenNode& operator=(OpenNode const&) = delete;

    /// False when the package refused the node; nothing else may then be asked.
    explicit operator bool() const { return placed_.node != nullptr; }

    TreeNode& Node() const { return *placed_.node; }
    WalkPosition Inside() const { return at_.Under(*placed_.node); }

    pdb::Id Entity() const { return placed_.node->getDatabaseID(); }
    pdb::Id ParentEntity() const { return at_.parent.getDatabaseID(); }
    /// False for a node that shares the entity of another, which has described it.
    bool OwnsEntity() const { return at_.entityId.OwnsCurrentId(); }

private:
    friend class NodeWriter;

    /// The node in the tree, with its transform applied to the model bounds and its id on the database path.
    /// The frame and the node borrow the transform, which is therefore declared, and built, before them.
    struct Placed {
        Placed(NodeWriter& writer, NodePlacement const& placement, WalkPosition const& at);

        SceneUnits::Transform::Owner transform;
        ModelBounds::Frame frame;
        OccurrencePathScope path;
        /// Null when the package refused the node.
        TreeNode* node;
    };

    OpenNode(NodeWriter& writer, std::optional<UTF8String> const& externalId, NodePlacement const& placement,
             WalkPosition const& at);

    /// Makes a placed node the current one. Its entity is registered from the database path, which ends in
    /// the node's id by now; a refused node registers none.
    static KPXEntityId::Level OpenLevel(NodeWriter& writer, std::optional<UTF8String> const& externalId,
                                        Placed const& placed, WalkPosition const& at);

    WalkPosition at_;
    Placed placed_;
    /// Opened from `placed_` in the initializer, so declared after it.
    KPXEntityId::Level level_;
};

/// Makes the inner nodes of the tree, and gives them their entities.
class NodeWriter {
public:
    NodeWriter(EntityWriter& entities, EncodedIds const& ids, SceneUnits const& units, ModelBounds& bounds)
        : entities_(entities), ids_(ids), units_(units), bounds_(bounds)
    {}

    /// For an instance, a geometric set or a sketch, whose id was remembered when it was consumed.
    OpenNode Open(IPlacedObject const& object, WalkPosition const& at);
    /// For a top-level component or a group.
    OpenNode OpenUnplaced(IObject const& object, WalkPosition const& at);
    /// For a node that stands for no object of the source.
    OpenNode OpenFolder(std::string_view id, WalkPosition const& at);

    /// An external id that the object carries names the entity of its first occurrence only.
    OpenNode CreateInnerNode(IObject const& object, NodePlacement const& placement, WalkPosition const& at);
    /// Without an external id, the database path names the entity.
    OpenNode CreateInnerNodeWithExternalId(std::optional<UTF8String> const& externalId,
                                           NodePlacement const& placement, WalkPosition const& at);

private:
    friend class OpenNode;

    /// The external id that the object carries, which this marks as used; none when another node has it.
    std::optional<UTF8String> TakeExternalId(IObject const& object);

    EntityWriter& entities_;
    EncodedIds const& ids_;
    SceneUnits const& units_;
    ModelBounds& bounds_;
    std::unordered_set<UTF8String> usedExternalIds_;
};

} // namespace QMX
