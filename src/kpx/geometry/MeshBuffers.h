#pragma once

#include "kpx/geometry/MeshSplit.h"
#include "kpx/geometry/VertexUnifier.h"

#include <array>
#include <deque>

namespace QMX {

/// Three indices of vertices.
using MeshTriangle = std::array<std::uint32_t, 3>;

struct FaceTriangle {
    std::uint32_t face = 0;
    std::uint32_t triangle = 0;

    friend std::strong_ordering operator<=>(FaceTriangle const&, FaceTriangle const&) = default;
};

/// One part of a mesh as a package wants it: triangles over unified vertices. The memory is kept from one
/// part to the next, so that small meshes allocate nothing.
///
/// A polygon becomes a fan of triangles. One with fewer than three corners or with a position out of range is
/// left out; a normal or texture index out of range counts as none. A corner without a normal gets that of
/// its triangle.
class KPXMeshBuffers {
public:
    /// `polygons` is null for all of them. The first vertices are the positions in the mesh's order: with
    /// `allPositions` every one, so that an edge can name it, and otherwise those that the polygons use.
    void BuildMeshBuffers(MeshArrays const& mesh, PolygonList const* polygons, bool allPositions);

    std::span<MeshVertex const> Vertices() const { return unifier_.Vertices(); }
    std::span<MeshTriangle const> Triangles() const { return triangles_; }
    /// The triangles that belong to a face, ordered by face.
    std::span<FaceTriangle const> FaceTriangles() const { return faceTriangles_; }

private:
    void TakeUnifiedMesh(MeshArrays const& mesh);
    void UnifyPolygons(MeshArrays const& mesh, PolygonList const* polygons);
    IndexSpan UsedPositions(MeshArrays const& mesh, PolygonList const& polygons);
    void AddPolygon(MeshArrays const& mesh, std::size_t index);
    void AddToFace(MeshArrays const& mesh, std::size_t polygon, std::size_t triangle);
    void AddTriangle(MeshArrays const& mesh, Polygon const& polygon, std::size_t lastCorner);
    Normal const* KeepNormal(Normal const& normal);

    VertexUnifier unifier_;
    std::deque<Normal> computedNormals_;
    std::vector<MeshTriangle> triangles_;
    std::vector<FaceTriangle> faceTriangles_;
    std::vector<std::uint32_t> usedPositions_;
};

} // namespace QMX
