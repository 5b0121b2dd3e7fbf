/*
 * Cleans an open geometry in place before it is stored. Indices are checked first, because the
 * later steps use them unchecked to address positions. Then primitives with unusable corners go,
 * attributes are brought to the length of the positions, and the vertices still in use are
 * renumbered without gaps. Two visitors list the index arrays and the attributes, so a new array
 * of either kind has to be added there to stay in step with the positions.
 */
#include "package/store/Compaction.h"

#include "package/store/Numbers.h"

#include <algorithm>
#include <span>

namespace zantrell::nimbrel::package {

namespace {

using Indices = std::vector<std::uint32_t>;

/// Calls `visit(indices, corners)` for each list that refers to vertices, `corners` of them at a time.
template <class Visit>
void ForEachIndexList(OpenGeometry& geometry, Visit const& visit)
{
    visit(geometry.indices, geometry.primitive == Primitive::Triangles ? 3 : 2);
    for (TopologyElement& face : geometry.topology.faces)
        visit(face.vertices, 3);
    // An edge is filtered one vertex at a time: if 5 is unusable, 4, 5, 6 becomes 4, 6, whereas a
    // face loses the whole triangle.
    for (TopologyElement& edge : geometry.topology.edges)
        visit(edge.vertices, 1);
}

/// Calls `visit(values, missing)` for each attribute that the geometry has.
template <class Visit>
void ForEachAttribute(OpenGeometry& geometry, Visit const& visit)
{
    // A geometry flagged as having normals gets them even if none were given; the resize in
    // `Compact` fills them in.
    if (geometry.hasNormals || !geometry.normals.empty())
        visit(geometry.normals, Float3{});
    for (std::vector<Float2>& set : geometry.uvSets)
        visit(set, Float2{});
    for (std::vector<Float3>& set : geometry.uvwSets)
        visit(set, Float3{});
    if (geometry.hasColors || !geometry.colors.empty())
        visit(geometry.colors, OpenGeometry::kNoColor);
}

bool IsUsablePosition(Point3<double> const& position)
{
    return IsUsable(position.x) && IsUsable(position.y) && IsUsable(position.z);
}

bool IndicesAreInRange(OpenGeometry& geometry)
{
    bool inRange = true;
    ForEachIndexList(geometry, [&](Indices const& indices, std::size_t) {
        // The maximum of an empty list is undefined, hence the test for empty first.
        inRange = inRange && (indices.empty() || std::ranges::max(indices) < geometry.positions.size());
    });
    return inRange;
}

void DropUnusablePrimitives(OpenGeometry& geometry)
{
    auto const isUsable = [&](std::uint32_t vertex) { return IsUsablePosition(geometry.positions[vertex]); };
    ForEachIndexList(geometry, [&](Indices& indices, std::size_t corners) {
        Indices kept;
        for (std::size_t first = 0; first < indices.size(); first += corners) {
            std::span const primitive(&indices[first], corners);
            if (std::ranges::all_of(primitive, isUsable))
                kept.insert(kept.end(), primitive.begin(), primitive.end());
        }
        indices = std::move(kept);
    });
}

/// The numbers of the vertices that stay, ascending.
Indices UsedVertices(OpenGeometry& geometry)
{
    std::vector<char> isUsed(geometry.positions.size());
    // Points are drawn without indices, so a usable position is enough to keep a vertex.
    if (geometry.primitive == Primitive::Points)
        std::ranges::transform(geometry.positions, isUsed.begin(), IsUsablePosition);
    ForEachIndexList(geometry, [&](Indices const& indices, std::size_t) {
        for (std::uint32_t const vertex : indices)
            isUsed[vertex] = 1;
    });

    Indices used;
    used.reserve(isUsed.size());
    for (std::uint32_t vertex = 0; vertex < isUsed.size(); ++vertex) {
        if (isUsed[vertex] != 0)
            used.push_back(vertex);
    }
    return used;
}

void KeepOnly(OpenGeometry& geometry, Indices const& used)
{
    Indices newNumber(geometry.positions.size());
    // With `used` = {1, 3, 4}, old vertex 3 becomes 1 and 4 becomes 2, so a triangle 1, 4, 3 turns
    // into 0, 2, 1. Dropped vertices keep a meaningless 0 that no index looks up.
    for (std::uint32_t number = 0; number < used.size(); ++number)
        newNumber[used[number]] = number;
    ForEachIndexList(geometry, [&](Indices& indices, std::size_t) {
        for (std::uint32_t& vertex : indices)
            vertex = newNumber[vertex];
    });

    auto const gather = [&](auto& values) {
        for (std::size_t number = 0; number < used.size(); ++number)
            values[number] = values[used[number]];
        values.resize(used.size());
    };
    gather(geometry.positions);
    ForEachAttribute(geometry, [&](auto& values, auto const&) { gather(values); });
}

} // namespace

bool Compact(OpenGeometry& geometry)
{
    if (!IndicesAreInRange(geometry))
        return false;

    if (!std::ranges::all_of(geometry.positions, [](auto const& point) { return IsUsablePosition(point); }))
        DropUnusablePrimitives(geometry);
    ForEachAttribute(geometry, [&](auto& values, auto const& missing) {
        // Has to precede `KeepOnly`, which reads every attribute at old vertex numbers. With 100
        // positions and 60 colours, 40 entries of `kNoColor` are added; surplus entries are cut
        // off.
        values.resize(geometry.positions.size(), missing);
    });
    Indices const used = UsedVertices(geometry);
    if (used.size() < geometry.positions.size())
        KeepOnly(geometry, used);
    return true;
}

} // namespace zantrell::nimbrel::package
