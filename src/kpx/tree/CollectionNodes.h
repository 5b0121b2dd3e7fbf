#pragma once

#include "kpx/tree/NodeWriter.h"

namespace QMX {

/// The collection nodes of one spatial element, by IFC type.
using KPXAECCollectionMap = IdMap<TreeNode*>;

/// Gathers the elements of a site, a building or a storey under one node for each type.
class CollectionNodes {
public:
    CollectionNodes(NodeWriter& nodes, EntityWriter& entities) : nodes_(nodes), entities_(entities) {}

    /// The node that the instance belongs under, made on first use; null when the package refuses it. A
    /// spatial element other than a space stays where it is. Collections are on neither path.
    TreeNode* CreateCollectionNodes(KPXAECCollectionMap& collections, IInstance const& instance,
                                    WalkPosition const& at);

private:
    TreeNode* Create(IInstance const& firstMember, UTF8String const& type, WalkPosition const& at);

    NodeWriter& nodes_;
    EntityWriter& entities_;
};

} // namespace QMX
