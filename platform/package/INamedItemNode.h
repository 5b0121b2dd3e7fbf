/*
 * Keeps a flat list of leaves, in order of creation, under a root that lives on the heap. The
 * private constructor leaves `createRoot` as the way to get one, and its `Owner` deletes it.
 */
#pragma once

#include "package/Types.h"
#include "package/core/UUID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zantrell::nimbrel::package {

/// The root of the viewpoint tree, whose leaves give the viewpoints their names.
class INamedItemNode {
public:
    struct Leaf {
        UTF8String name;
        core::UUID uuid;
        std::uint32_t index;
    };

    struct Destroyer {
        void operator()(INamedItemNode* root) const { destroyRoot(root); }
    };
    using Owner = std::unique_ptr<INamedItemNode, Destroyer>;

    [[nodiscard]] static Owner createRoot() { return Owner(new INamedItemNode); }
    /// Called by `Owner`.
    static void destroyRoot(INamedItemNode* root) { delete root; }

    void createLeafNode(UTF8String const& name, core::UUID const& uuid, std::uint32_t index)
    {
        // Nothing is compared with earlier leaves, so a repeated name or index adds another.
        // Growth may move the leaves, which ends references to them.
        leaves_.push_back({name, uuid, index});
    }

    std::vector<Leaf> const& getLeafNodes() const { return leaves_; }

private:
    INamedItemNode() = default;

    std::vector<Leaf> leaves_;
};

} // namespace zantrell::nimbrel::package
