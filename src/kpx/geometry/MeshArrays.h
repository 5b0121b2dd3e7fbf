#pragma once

#include "extension_data/Shapes.h"
#include "host/PolygonMesh.h"

#include <limits>

namespace QMX {

/// What all the parts of one mesh draw on. It borrows from the mesh, and is refilled for the next one.
struct MeshArrays {
    static constexpr std::uint32_t kNoFace = std::numeric_limits<std::uint32_t>::max();

    std::span<PolygonVertex const> positions;
    PolygonArrays polygons;
    bool clockwise = false;
    /// Of length 1, or zero where the host's has no direction.
    std::vector<Normal> normals;

    std::span<TextureCoordinateSet const> textureSets;
    /// The 3D texture coordinates.
    KPXConsumerExtensionData::TextureVertex3DSet uvws;
    /// A texture index is in range when it is below this: the length of the longest of those arrays.
    std::size_t textureIndexLimit = 0;

    std::span<FaceSegmentInfo const> faces;
    std::span<EdgeSegmentInfo const> edges;
    /// For each polygon the first face that lists it; empty for a mesh without faces.
    std::vector<std::uint32_t> polygonFaces;
    /// Without any shapes when the mesh does not describe them.
    KPXConsumerExtensionData::TopologyGeometry topology;

    /// Whether the texture sets are written, which their first decides.
    bool HasUVs() const
    {
        return !textureSets.empty() && textureSets[0].kind == TextureCoordinateKind::TwoDimensional &&
               !textureSets[0].uvs.empty();
    }
    bool HasUVWs() const { return uvws.VertexTextureCount() > 0; }
    std::uint32_t FaceOf(std::size_t polygon) const
    {
        return polygonFaces.empty() ? kNoFace : polygonFaces[polygon];
    }
};

void GatherMeshArrays(IPolygonMesh const& mesh, MeshArrays& arrays);

} // namespace QMX
