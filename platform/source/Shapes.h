// The arrays of a mesh, and a few shapes to fill them with.
#pragma once

#include "host/PolygonMesh.h"

#include <vector>

namespace source {

/// See `QMX::PolygonArrays` for the index arrays. Nothing is checked, so a test can describe a broken mesh.
struct MeshData {
    std::vector<QMX::Position> positions;
    std::vector<std::uint32_t> positionIndices;
    /// Empty when all polygons are triangles.
    std::vector<std::uint32_t> cornerStarts;

    std::vector<QMX::Normal> normals;
    std::vector<std::uint32_t> normalIndices;

    std::vector<QMX::TextureCoordinateSet> textureSets;
    std::vector<std::uint32_t> textureIndices;
    std::size_t textureStride = 1;

    QMX::IdSetSet styleSets;
    std::vector<std::uint32_t> styleSetIndices;

    std::vector<QMX::FaceSegmentInfo> faces;
    std::vector<QMX::EdgeSegmentInfo> edges;

    bool clockwise = false;
    bool singleSided = false;
};

/// Polygons of any number of corners, without normals.
MeshData PolygonShape(std::vector<QMX::Position> positions,
                      std::vector<std::vector<std::uint32_t>> const& polygons);

/// A convex outline, filled with a fan of triangles, without normals.
MeshData FillShape(std::vector<QMX::Position> outline);

/// Whether a solid lists its faces and edges. Their ids are "face-0", "edge-0" and so on.
enum class Topology { Without, With };

/// A flat, convex outline swept along a vector, from whose tip the outline runs counter-clockwise.
/// Triangles with one normal for each face: the bottom, the top, then the sides. Empty below three corners.
MeshData PrismShape(std::vector<QMX::Position> const& outline, QMX::Vector const& sweep,
                    Topology topology = Topology::Without);

/// 8 positions and 12 triangles; the faces look toward -z, +z, -y, +x, +y and -x.
MeshData BoxShape(QMX::Position const& min, QMX::Position const& max, Topology topology = Topology::Without);

/// Stands on its base, along z.
MeshData CylinderShape(QMX::Position const& base, double radius, double height, std::uint32_t sides = 24,
                       Topology topology = Topology::Without);

} // namespace source
