#include "kpx/geometry/MeshBuffers.h"

#include "host/Assertion.h"

#include <algorithm>

namespace QMX {

namespace {

using Corners = std::array<std::size_t, 3>;

bool IsDrawable(MeshArrays const& mesh, Polygon const& polygon)
{
    auto const inRange = [&](std::uint32_t position) { return position < mesh.positions.size(); };
    return polygon.VertexCount() >= 3 && std::ranges::all_of(polygon.positionIndices, inRange);
}

/// Zero for a triangle without an area.
Normal ComputeFaceNormal(MeshArrays const& mesh, Polygon const& polygon, Corners const& corners)
{
    Position const& origin = mesh.positions[polygon.positionIndices[corners[0]]];
    Vector const first = mesh.positions[polygon.positionIndices[corners[1]]] - origin;
    Vector const second = mesh.positions[polygon.positionIndices[corners[2]]] - origin;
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

    std::size_t const count = polygons ? polygons->size() : mesh.polygons.Count();
    triangles_.clear();
    triangles_.reserve(count);
    faceTriangles_.clear();
    for (std::size_t i = 0; i < count; ++i)
        AddPolygon(mesh, polygons ? (*polygons)[i] : i);

    if (!std::ranges::is_sorted(faceTriangles_))
        std::ranges::sort(faceTriangles_);
}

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
    if (!drawable || polygon.VertexCount() != 3)
        AssertionHook();
    if (!drawable)
        return;

    std::uint32_t const face = mesh.FaceOf(index);
    for (std::size_t lastCorner = 2; lastCorner < polygon.VertexCount(); ++lastCorner) {
        if (face != MeshArrays::kNoFace)
            faceTriangles_.push_back({face, static_cast<std::uint32_t>(triangles_.size())});
        triangles_.push_back(UnifyTriangle(mesh, polygon, lastCorner));
    }
}

MeshTriangle KPXMeshBuffers::UnifyTriangle(MeshArrays const& mesh, Polygon const& polygon,
                                           std::size_t lastCorner)
{
    Corners const corners{0, lastCorner - 1, lastCorner};
    std::optional<Normal> faceNormal;
    MeshTriangle triangle;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Normal const* const given = NormalAt(mesh, polygon, corners[i]);
        if (!given && !faceNormal)
            faceNormal = ComputeFaceNormal(mesh, polygon, corners);
        triangle[i] = unifier_.UnifyVertex({given ? *given : *faceNormal, polygon.positionIndices[corners[i]],
                                            TextureAt(mesh, polygon, corners[i])});
    }
    return triangle;
}

} // namespace QMX
