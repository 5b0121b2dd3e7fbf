/*
 * Offers a document's contents piece by piece, all drawn from a model that the constructor loads,
 * so no later call parses the document again.
 */
#pragma once

#include "support/Scene.h"

#include <tiny_gltf.h>

namespace support {

/// Turns tinygltf's model into the parts of a `Scene`.
class SceneReader {
public:
    explicit SceneReader(std::filesystem::path const& document);

    nlohmann::json Extras() const;
    Transform ToViewer() const;
    std::vector<std::filesystem::path> ListedFiles() const;
    std::vector<SceneMaterial> Materials() const;
    std::size_t WrittenMaterialCount() const;
    // `materials` must be the unchanged result of `Materials` and outlive the nodes, which point
    // into it.
    std::deque<SceneNode> Nodes(std::vector<SceneMaterial> const& materials) const;

private:
    tinygltf::Node const& WorldNode() const;
    std::filesystem::path FileOf(std::string const& uri) const;
    SceneMaterial ReadMaterial(tinygltf::Material const& material) const;
    void ReadContent(SceneNode& node, std::vector<SceneMaterial> const& materials) const;
    SceneGeometry ReadGeometry(tinygltf::Mesh const& mesh, Transform const& world) const;
    SceneCamera ReadCamera(int index, Transform const& world) const;

    // The URIs in the document are relative to this folder.
    std::filesystem::path folder_;
    tinygltf::Model model_;
};

} // namespace support
