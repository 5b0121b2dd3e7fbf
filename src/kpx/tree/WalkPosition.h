#pragma once

#include "kpx/tree/KPXEntityId.h"

#include "host/Object.h"
#include "package/InstanceTreeNode.h"

namespace QMX {

using TreeNode = zantrell::nimbrel::package::InstanceTreeNode;

/// Where the walk stands. Everything is borrowed: a whole walk shares its two paths, and a step that extends
/// one restores it before it returns.
struct WalkPosition {
    KPXEntityId& entityId;
    /// The node that gets the next child.
    TreeNode& parent;
    /// The encoded ids from which an entity's external id is made.
    IdSet& databasePath;
    /// The host's ids, by which visibility and styles are looked up.
    IdSet& occurrencePath;
    /// The object at which the occurrence path starts; may be null.
    IObject const* occurrenceObject = nullptr;
    /// Whether a container that the occurrence path does not name hides the bodies below.
    bool concealed = false;

    WalkPosition Under(TreeNode& node) const
    {
        return {entityId, node, databasePath, occurrencePath, occurrenceObject, concealed};
    }

    WalkPosition With(KPXEntityId& other) const
    {
        return {other, parent, databasePath, occurrencePath, occurrenceObject, concealed};
    }
};

/// Holds what the positions of one walk borrow, beside the database path.
class WalkStart {
public:
    WalkStart(TreeNode& parent, IdSet& databasePath, IObject const* occurrenceObject = nullptr)
        : position_{entityId_, parent, databasePath, occurrencePath_, occurrenceObject}
    {}
    WalkStart(WalkStart const&) = delete;
    WalkStart& operator=(WalkStart const&) = delete;

    WalkPosition const& Position() { return position_; }

private:
    KPXEntityId entityId_;
    IdSet occurrencePath_;
    WalkPosition position_;
};

} // namespace QMX
