/*
 * Collects what the later steps read of a mesh into one MeshArrays: positions, polygons, unit
 * normals, texture coordinates, faces, edges and shapes. Each field is assigned anew, so nothing
 * of the mesh before remains. The topology step needs the polygons, which are therefore set before
 * it.
 */
#include "kpx/geometry/MeshArrays.h"

#include <algorithm>

namespace QMX {

namespace {

using KPXConsumerExtensionData::TextureVertex3DSet;
using KPXConsumerExtensionData::TopologyGeometry;

void GatherTextures(IPolygonMesh const& mesh, MeshArrays& arrays)
{
    arrays.textureSets = mesh.TextureCoordinateSets();
    arrays.uvws = ReadExtensionData<TextureVertex3DSet>(mesh).value_or(TextureVertex3DSet());
    // One texture index serves the 3D coordinates and all sets, so the longest array sets the
    // limit: with 4 3D coordinates and sets of 6 and 3, it is 6.
    arrays.textureIndexLimit = arrays.uvws.VertexTextureCount();
    for (TextureCoordinateSet const& set : arrays.textureSets)
        arrays.textureIndexLimit = std::max(arrays.textureIndexLimit, set.uvs.size());
}

void GatherTopology(IPolygonMesh const& mesh, MeshArrays& arrays)
{
    arrays.faces = mesh.FaceSegments();
    arrays.edges = mesh.EdgeSegments();
    arrays.topology = ReadExtensionData<TopologyGeometry>(mesh).value_or(TopologyGeometry());

    std::vector<std::uint32_t>& polygonFaces = arrays.polygonFaces;
    // Without faces the list stays empty, which FaceOf takes as no face for any polygon.
    polygonFaces.assign(arrays.faces.empty() ? 0 : arrays.polygons.Count(), MeshArrays::kNoFace);
    for (std::uint32_t face = 0; face < arrays.faces.size(); ++face) {
        IndexSpan const listed =
            Ask(arrays.faces[face], &FaceSegmentInfo::FacePolygonIndexSet).value_or(IndexSpan());
        for (std::uint32_t const polygon : listed) {
            // The first face keeps a polygon that several list: with {0, 1} and {1, 2} the result
            // is 0, 0, 1. Polygon indices out of range are passed over.
            if (polygon < polygonFaces.size() && polygonFaces[polygon] == MeshArrays::kNoFace)
                polygonFaces[polygon] = face;
        }
    }
}

} // namespace

void GatherMeshArrays(IPolygonMesh const& mesh, MeshArrays& arrays)
{
    arrays.positions = mesh.Positions();
    arrays.polygons = mesh.Polygons();
    arrays.clockwise = mesh.IsClockwise();

    std::span<Normal const> const normals = mesh.Normals();
    arrays.normals.resize(normals.size());
    std::ranges::transform(normals, arrays.normals.begin(), MathUtil::Normalize);

    GatherTextures(mesh, arrays);
    GatherTopology(mesh, arrays);
}

} // namespace QMX
