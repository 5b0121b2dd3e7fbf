/*
 * Fills mesh arrays for simple shapes. Boxes and cylinders only compute an outline and a sweep;
 * PrismShape turns these into positions and adds face by face, each with its triangles, one normal
 * and, on request, a topology entry. The helpers derive indices from the current array sizes, so
 * the order of their steps matters.
 */
#include "source/Shapes.h"

#include <numeric>
#include <string>

namespace source {
namespace {

using QMX::Position;
using QMX::Vector;
using Indices = std::vector<std::uint32_t>;

template <class Items>
std::uint32_t CountOf(Items const& items)
{
    return static_cast<std::uint32_t>(items.size());
}

Indices Sequence(std::uint32_t first, std::uint32_t count)
{
    Indices indices(count);
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

void AddFan(MeshData& mesh, Indices const& corners)
{
    // Corners 0, 1, 2, 3 give the triangles 0 1 2 and 0 2 3. Fewer than three corners give none.
    for (std::size_t i = 2; i < corners.size(); ++i)
        mesh.positionIndices.insert(mesh.positionIndices.end(), {corners[0], corners[i - 1], corners[i]});
}

void AddFace(MeshData& mesh, Indices const& corners, Topology topology)
{
    if (topology == Topology::With) {
        // Has to precede AddFan, because the indices present so far tell the number of the first
        // new triangle: after a box's bottom there are 6, so the top gets triangles 2 and 3. The
        // subtraction is unsigned and needs at least three corners.
        Indices triangles = Sequence(CountOf(mesh.positionIndices) / 3, CountOf(corners) - 2);
        mesh.faces.push_back({"face-" + std::to_string(mesh.faces.size()), std::move(triangles)});
    }
    AddFan(mesh, corners);
    // Fills only the new slots, with the index that the normal pushed below is about to get.
    mesh.normalIndices.resize(mesh.positionIndices.size(), CountOf(mesh.normals));

    // The first three corners stand for the whole flat face, so they must not lie on one line.
    Position const& first = mesh.positions[corners[0]];
    Vector const across =
        QMX::MathUtil::Cross(mesh.positions[corners[1]] - first, mesh.positions[corners[2]] - first);
    mesh.normals.push_back(QMX::MathUtil::Normalize(across));
}

void AddPrismEdges(MeshData& mesh, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t const next = (i + 1) % count;
        for (Indices const& ends :
             {Indices{i, next}, Indices{count + i, count + next}, Indices{i, count + i}})
            mesh.edges.push_back({"edge-" + std::to_string(mesh.edges.size()), ends});
    }
}

} // namespace

MeshData PolygonShape(std::vector<Position> positions, std::vector<Indices> const& polygons)
{
    // The starts begin with 0 and gain an end for each polygon: a triangle and a quad give 0, 3,
    // 7.
    MeshData mesh{.positions = std::move(positions), .cornerStarts = {0}};
    for (Indices const& corners : polygons) {
        mesh.positionIndices.insert(mesh.positionIndices.end(), corners.begin(), corners.end());
        mesh.cornerStarts.push_back(CountOf(mesh.positionIndices));
    }
    return mesh;
}

MeshData FillShape(std::vector<Position> outline)
{
    MeshData mesh{.positions = std::move(outline)};
    AddFan(mesh, Sequence(0, CountOf(mesh.positions)));
    return mesh;
}

MeshData PrismShape(std::vector<Position> const& outline, Vector const& sweep, Topology topology)
{
    std::uint32_t const count = CountOf(outline);
    if (count < 3)
        return {};

    MeshData mesh{.positions = outline};
    for (Position const& corner : outline)
        mesh.positions.push_back(corner + sweep);

    Indices const bottom = Sequence(0, count);
    // Reversed, so that the bottom's normal points against the sweep. Corner i has its swept twin
    // at count + i, which the top and the sides use.
    AddFace(mesh, Indices(bottom.rbegin(), bottom.rend()), topology);
    AddFace(mesh, Sequence(count, count), topology);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t const next = (i + 1) % count;
        AddFace(mesh, {i, next, count + next, count + i}, topology);
    }
    if (topology == Topology::With)
        AddPrismEdges(mesh, count);
    return mesh;
}

MeshData BoxShape(Position const& min, Position const& max, Topology topology)
{
    // The outline runs counter-clockwise seen from +z. If only max.z lay below min.z, the normals
    // would point inward.
    return PrismShape({min, {max.x, min.y, min.z}, {max.x, max.y, min.z}, {min.x, max.y, min.z}},
                      {0, 0, max.z - min.z}, topology);
}

MeshData CylinderShape(Position const& base, double radius, double height, std::uint32_t sides,
                       Topology topology)
{
    std::vector<Position> outline;
    for (std::uint32_t i = 0; i < sides; ++i) {
        // Stops short of the full turn, so no corner repeats: four sides give 0, 90, 180 and 270
        // degrees.
        double const angle = 2 * QMX::MathUtil::kPI * i / sides;
        outline.push_back(base + Vector{std::cos(angle), std::sin(angle), 0} * radius);
    }
    return PrismShape(outline, {0, 0, height}, topology);
}

} // namespace source
