#pragma once

#include "package/Types.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace zantrell::nimbrel::package {

enum class NodeKind : std::uint8_t { Inner, Geometry, Camera };

struct NodeRecord {
    /// The root is nobody's child or sibling, so its number ends a list.
    static constexpr std::uint32_t kNoNode = 0;

    std::int64_t databaseId = 0;
    IAffineTransform::Owner transform; ///< Null for the identity.
    std::string geometryName;
    std::optional<std::uint32_t> materialOrCamera;
    std::uint32_t firstChild = kNoNode;
    std::uint32_t lastChild = kNoNode;
    std::uint32_t nextSibling = kNoNode;
    NodeKind kind = NodeKind::Inner;
    bool visible = true;
};

/// An instance tree by path id, the root first. It is flat, so that no depth needs recursion.
struct NodeTable {
    std::deque<NodeRecord> records;
};

} // namespace zantrell::nimbrel::package
