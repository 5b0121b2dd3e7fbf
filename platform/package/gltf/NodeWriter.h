#pragma once

#include "package/gltf/MeshTable.h"
#include "package/gltf/Placement.h"
#include "package/io/JsonWriter.h"
#include "package/store/Contents.h"

#include <cstdint>
#include <vector>

namespace zantrell::nimbrel::package::gltf {

inline constexpr char kVisibilityExtension[] = "KHR_node_visibility";

/// Writes the scene and its nodes: the tree's under their path ids, then the world node, then the helpers.
class NodeWriter {
public:
    NodeWriter(JsonWriter& json, Contents const& contents, MeshTable& meshes, double metresPerUnit);

    void Write();
    bool UsesVisibility() const { return usesVisibility_; }

private:
    struct Helper {
        std::uint32_t node;
        Pose pose;
    };

    void WriteTreeNode(NodeRecord const& node);
    void WriteChildren(NodeRecord const& node);
    void WriteWorldNode();
    void WriteHelper(Helper const& helper);

    /// The node to list as a child in place of a tree node: itself, or a new helper above it.
    std::size_t Attach(std::uint32_t pathId);
    Placement Place(NodeRecord const& node, Point3<double> const& origin) const;
    CameraDefinition const* CameraOf(NodeRecord const& node) const;

    JsonWriter& json_;
    Contents const& contents_;
    std::deque<NodeRecord> const& nodes_;
    MeshTable& meshes_;
    double metresPerUnit_;
    std::vector<Helper> helpers_;
    bool usesVisibility_ = false;
};

} // namespace zantrell::nimbrel::package::gltf
