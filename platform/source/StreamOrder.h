// The order in which the host hands a design to a consumer.
#pragma once

#include "host/Object.h"

#include <memory>
#include <span>
#include <vector>

namespace source {

/// What is streamed for one root: textures, styles, materials, all the layers, the rest with children before
/// their parents, and the root itself.
struct Batch {
    /// Null in a design without any root.
    QMX::IObject* root = nullptr;
    std::vector<QMX::IObject*> objects;
};

struct StreamOrder {
    /// One for each root, in the order in which the roots were added.
    std::vector<Batch> batches;
    /// Whether a root needs a body or a component that came with an earlier root.
    bool rootsShareObjects = false;
};

/// A root is a document's root file or the root of a DGN model. Every object but the layers comes once, with
/// the first root that reaches it; one that none reaches comes with the next root that was added, or else the
/// last. A repeated id means its first object, a dangling id nothing, and a cycle is cut where it closes.
/// Takes linear time and no recursion.
StreamOrder PlanStream(std::span<std::unique_ptr<QMX::IObject> const> objects);

} // namespace source
