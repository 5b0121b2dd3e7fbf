/*
 * Writes the scene and the flat array of nodes, which glTF refers to by position. The world node
 * is the scene's root and has the tree's root as its child. Helpers are found while a parent lists
 * its children, so their numbers are handed out before they are written, and the order in Write
 * has to match those numbers. On the way the nodes ask for meshes, which fills the mesh table.
 */
#include "package/gltf/NodeWriter.h"

namespace zantrell::nimbrel::package::gltf {

namespace {

GeometryStore::NamedRecord const* GeometryOf(NodeRecord const& node, GeometryStore const& store)
{
    // materialOrCamera is a material index here and a camera index on a camera node. A geometry
    // node without it gets no mesh.
    bool const hasGeometry = node.kind == NodeKind::Geometry && node.materialOrCamera;
    return hasGeometry ? store.FindDrawable(node.geometryName) : nullptr;
}

Point3<double> OriginOf(GeometryStore::NamedRecord const* geometry)
{
    return geometry != nullptr ? geometry->second.origin : Point3<double>();
}

} // namespace

NodeWriter::NodeWriter(JsonWriter& json, Contents const& contents, MeshTable& meshes, double metresPerUnit)
    : json_(json), contents_(contents), nodes_(contents.nodes->records), meshes_(meshes),
      metresPerUnit_(metresPerUnit)
{}

void NodeWriter::Write()
{
    json_.Member("scene", 0).Key("scenes").BeginArray();
    json_.BeginObject().Member("nodes", std::array{nodes_.size()}).EndObject().EndArray();

    json_.Key("nodes").BeginArray();
    for (NodeRecord const& node : nodes_)
        WriteTreeNode(node);
    WriteWorldNode();
    // The list is complete by now, as the world node is the last to attach anything.
    for (Helper const& helper : helpers_)
        WriteHelper(helper);
    json_.EndArray();
}

void NodeWriter::WriteTreeNode(NodeRecord const& node)
{
    GeometryStore::NamedRecord const* const geometry = GeometryOf(node, contents_.geometry);
    json_.BeginObject();
    Place(node, OriginOf(geometry)).pose.Write(json_);
    // GeometryOf gives null when the material is unset, so the 0 is never used.
    if (geometry != nullptr)
        json_.Member("mesh", meshes_.MeshOf(geometry->second, node.materialOrCamera.value_or(0)));
    if (CameraOf(node) != nullptr)
        json_.MemberIfSet("camera", node.materialOrCamera);
    WriteChildren(node);
    if (!node.visible) {
        usesVisibility_ = true;
        json_.Key("extensions").BeginObject();
        json_.Key(kVisibilityExtension).BeginObject().Member("visible", false).EndObject().EndObject();
    }
    json_.Key("extras").BeginObject().Member("dbId", node.databaseId).EndObject();
    json_.EndObject();
}

void NodeWriter::WriteChildren(NodeRecord const& node)
{
    if (node.firstChild == NodeRecord::kNoNode)
        return;
    json_.Key("children").BeginArray();
    for (std::uint32_t child = node.firstChild; child != NodeRecord::kNoNode;
         child = nodes_[child].nextSibling)
        json_.Value(Attach(child));
    json_.EndArray();
}

void NodeWriter::WriteWorldNode()
{
    json_.BeginObject().Member("name", "world");
    PlaceWorld(contents_.metadata.getWorldUpVector(), metresPerUnit_).Write(json_);
    // The tree's root has path id 0. Without a tree the world node stands alone as number 0.
    if (!nodes_.empty())
        json_.Member("children", std::array{Attach(0)});
    json_.EndObject();
}

void NodeWriter::WriteHelper(Helper const& helper)
{
    json_.BeginObject().Member("name", "helper");
    helper.pose.Write(json_);
    json_.Member("children", std::array{helper.node}).EndObject();
}

std::size_t NodeWriter::Attach(std::uint32_t pathId)
{
    NodeRecord const& node = nodes_[pathId];
    // Without a transform no helper is needed: a geometry is only moved, and a camera is turned,
    // moved and scaled evenly.
    if (!node.transform)
        return pathId;

    // Repeats the placement that WriteTreeNode makes for this node. Both must use the same origin,
    // as the pose there and the helper here are two halves of one transform.
    std::optional<Pose> const helper = Place(node, OriginOf(GeometryOf(node, contents_.geometry))).helper;
    if (!helper)
        return pathId;
    helpers_.push_back({pathId, *helper});
    // Counted after the push: with 10 tree nodes the world node is 10, and the first helper gets
    // 10 + 1 = 11.
    return nodes_.size() + helpers_.size();
}

Placement NodeWriter::Place(NodeRecord const& node, Point3<double> const& origin) const
{
    CameraDefinition const* const camera = CameraOf(node);
    return camera != nullptr ? PlaceCamera(node.transform.get(), *camera, metresPerUnit_)
                             : PlaceNode(node.transform.get(), origin);
}

CameraDefinition const* NodeWriter::CameraOf(NodeRecord const& node) const
{
    if (node.kind != NodeKind::Camera || !node.materialOrCamera)
        return nullptr;
    // An index past the end counts as no camera, and the node is then placed like an ordinary one.
    return *node.materialOrCamera < contents_.cameras.size() ? &contents_.cameras[*node.materialOrCamera]
                                                             : nullptr;
}

} // namespace zantrell::nimbrel::package::gltf
