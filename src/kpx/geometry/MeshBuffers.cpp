/*
 * Turns a mesh, or some of its polygons, into triangles over unified vertices. BuildMeshBuffers
 * first gives the unifier its starting positions, clears what the last part left, and then either
 * takes a mesh over as it is or fans out its polygons one by one. For each corner, the unifier
 * gets a position, a normal and a texture number and answers the vertex index. The vertices point
 * to normals in the mesh arrays or in computedNormals_, so they must be used before either is
 * refilled.
 */
#include "kpx/geometry/MeshBuffers.h"

#include "host/Assertion.h"

#include <algorithm>

namespace QMX {

namespace {

using Corners = std::array<std::size_t, 3>;

// Whoever passes this test has three corners or more and only valid positions, which the code
// after it indexes without a check.
bool IsDrawable(MeshArrays const& mesh, Polygon const& polygon)
{
    auto const inRange = [&](std::uint32_t position) { return position < mesh.positions.size(); };
    return polygon.VertexCount() >= 3 && std::ranges::all_of(polygon.positionIndices, inRange);
}

/// Whether the mesh is made of sound triangles that have one index for all they know of a corner already, as
/// smooth surfaces and scans usually do.
bool IsUnified(MeshArrays const& mesh)
{
    PolygonArrays const& polygons = mesh.polygons;
    IndexSpan const corners = polygons.positionIndices;
    std::size_t const count = mesh.positions.size();
    auto const followsPositions = [&](IndexSpan indices, std::size_t limit) {
        // The array must cover all positions, not just those in use, because TakeUnifiedMesh reads
        // an entry for each of them.
        return limit >= count && std::ranges::equal(indices, corners);
    };
    // The test for empty corners has to come before the maximum, which is undefined for an empty
    // range.
    return polygons.cornerStarts.empty() && followsPositions(polygons.normalIndices, mesh.normals.size()) &&
           (polygons.textureIndices.empty() ||
            (polygons.textureStride == 1 &&
             followsPositions(polygons.textureIndices, mesh.textureIndexLimit))) &&
           !corners.empty() && std::ranges::max(corners) < count;
}

/// Zero for a triangle without an area.
Normal ComputeFaceNormal(MeshArrays const& mesh, Polygon const& polygon, Corners const& corners)
{
    Position const& origin = mesh.positions[polygon.positionIndices[corners[0]]];
    Vector const first = mesh.positions[polygon.positionIndices[corners[1]]] - origin;
    Vector const second = mesh.positions[polygon.positionIndices[corners[2]]] - origin;
    // The order of the factors turns the normal to the front: corners (0,0,0), (1,0,0), (0,1,0)
    // give (0,0,1), and (0,0,-1) in a clockwise mesh.
    return MathUtil::Normalize(mesh.clockwise ? MathUtil::Cross(second, first)
                                              : MathUtil::Cross(first, second));
}

Normal const* NormalAt(MeshArrays const& mesh, Polygon const& polygon, std::size_t corner)
{
    if (!polygon.HasNormalIndices())
        return nullptr;
    if (std::uint32_t const index = polygon.normalIndices[corner]; index < mesh.normals.size())
        return &mesh.normals[index];
    AssertionHook();
    return nullptr;
}

// Answers the index plus one, so that 0 can stand for no texture: index 4 becomes 5.
std::uint32_t TextureAt(MeshArrays const& mesh, Polygon const& polygon, std::size_t corner)
{
    if (!polygon.HasTextureIndices())
        return 0;
    if (std::uint32_t const index = polygon.TextureIndexAt(corner); index < mesh.textureIndexLimit)
        return index + 1;
    AssertionHook();
    return 0;
}

} // namespace

void KPXMeshBuffers::BuildMeshBuffers(MeshArrays const& mesh, PolygonList const* polygons, bool allPositions)
{
    if (allPositions || !polygons)
        unifier_.StartWithAllPositions(mesh);
    else
        unifier_.Start(mesh, UsedPositions(mesh, *polygons));

    triangles_.clear();
    faceTriangles_.clear();
    computedNormals_.clear();
    // Only a whole mesh can be taken over, since the shortcut numbers its triangles as the mesh
    // numbers its polygons.
    if (!polygons && IsUnified(mesh))
        TakeUnifiedMesh(mesh);
    else
        UnifyPolygons(mesh, polygons);

    // Entries arrive in polygon order, which need not be face order: (1,0), (0,1) becomes (0,1),
    // (1,0). WriteTopologyFaces relies on the triangles of a face being neighbours.
    if (!std::ranges::is_sorted(faceTriangles_))
        std::ranges::sort(faceTriangles_);
}

void KPXMeshBuffers::TakeUnifiedMesh(MeshArrays const& mesh)
{
    bool const textured = !mesh.polygons.textureIndices.empty();
    // The unifier already holds all positions in order, and each gets just one combination here,
    // so a vertex index equals its position index. The corners below can therefore serve as
    // triangles unchanged.
    for (std::uint32_t position = 0; position < mesh.positions.size(); ++position)
        unifier_.UnifyVertex({&mesh.normals[position], position, textured ? position + 1 : 0});

    IndexSpan const corners = mesh.polygons.positionIndices;
    triangles_.resize(mesh.polygons.Count());
    for (std::size_t i = 0; i < triangles_.size(); ++i) {
        triangles_[i] = {corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]};
        AddToFace(mesh, i, i);
    }
}

void KPXMeshBuffers::UnifyPolygons(MeshArrays const& mesh, PolygonList const* polygons)
{
    std::size_t const count = polygons ? polygons->size() : mesh.polygons.Count();
    triangles_.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        AddPolygon(mesh, polygons ? (*polygons)[i] : i);
}

// The result borrows usedPositions_ and lasts until the next call. Corners 4, 2, 7 and 2, 7, 9
// give 2, 4, 7, 9.
IndexSpan KPXMeshBuffers::UsedPositions(MeshArrays const& mesh, PolygonList const& polygons)
{
    std::vector<std::uint32_t>& used = usedPositions_;
    used.clear();
    for (std::uint32_t const index : polygons) {
        if (Polygon const polygon = mesh.polygons.At(index); IsDrawable(mesh, polygon))
            used.insert(used.end(), polygon.positionIndices.begin(), polygon.positionIndices.end());
    }
    std::ranges::sort(used);
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

void KPXMeshBuffers::AddPolygon(MeshArrays const& mesh, std::size_t index)
{
    Polygon const polygon = mesh.polygons.At(index);
    bool const drawable = IsDrawable(mesh, polygon);
    // A polygon with more than three corners is reported too, but still drawn.
    if (!drawable || polygon.VertexCount() != 3)
        AssertionHook();
    if (!drawable)
        return;

    // All triangles share corner 0: five corners give (0,1,2), (0,2,3) and (0,3,4).
    for (std::size_t lastCorner = 2; lastCorner < polygon.VertexCount(); ++lastCorner) {
        // The current size is the index that the next triangle will get, so this has to run before
        // AddTriangle.
        AddToFace(mesh, index, triangles_.size());
        AddTriangle(mesh, polygon, lastCorner);
    }
}

inline void KPXMeshBuffers::AddToFace(MeshArrays const& mesh, std::size_t polygon, std::size_t triangle)
{
    if (std::uint32_t const face = mesh.FaceOf(polygon); face != MeshArrays::kNoFace)
        faceTriangles_.push_back({face, static_cast<std::uint32_t>(triangle)});
}

inline void KPXMeshBuffers::AddTriangle(MeshArrays const& mesh, Polygon const& polygon,
                                        std::size_t lastCorner)
{
    Corners const corners{0, lastCorner - 1, lastCorner};
    Normal const* faceNormal = nullptr;
    auto const vertexAt = [&](std::size_t corner) {
        Normal const* const given = NormalAt(mesh, polygon, corner);
        // The normal is computed for the first corner that lacks one and reused for the others of
        // this triangle.
        if (!given && !faceNormal)
            faceNormal = KeepNormal(ComputeFaceNormal(mesh, polygon, corners));
        return unifier_.UnifyVertex(
            {given ? given : faceNormal, polygon.positionIndices[corner], TextureAt(mesh, polygon, corner)});
    };
    // One corner after the other, since a corner may add the next vertex.
    std::uint32_t const first = vertexAt(corners[0]);
    std::uint32_t const second = vertexAt(corners[1]);
    std::uint32_t const third = vertexAt(corners[2]);
    triangles_.push_back({first, second, third});
}

/// The triangles of a flat face follow one another, and share their entry.
Normal const* KPXMeshBuffers::KeepNormal(Normal const& normal)
{
    // Vertices keep the pointer that is returned. A deque leaves its elements in place when it
    // grows at the end, where a vector would move them.
    if (computedNormals_.empty() || computedNormals_.back() != normal)
        computedNormals_.push_back(normal);
    return &computedNormals_.back();
}

} // namespace QMX
