#pragma once

#include "host/PolygonMesh.h"
#include "sheet2d/Occurrences.h"
#include "sheet2d/SheetPlacement.h"

#include <algorithm>

namespace QMX {

/// Calls `visit(vertex)` for the three corners of each triangle of a range of facets; a larger facet is a
/// fan. A facet is left out when a corner of it does not exist or has no finite place.
template <class Visit>
void ForEachTriangleCorner(IPolygonMesh const& mesh, ElementRange range, Matrix3d const& transform,
                           Visit visit)
{
    std::span<PolygonVertex const> const vertices = mesh.Positions();
    auto const isSound = [&](std::uint32_t index) {
        return index < vertices.size() && SheetPlacement::Place(vertices[index], transform);
    };

    PolygonArrays const facets = mesh.Polygons();
    for (std::size_t facet = range.first, end = range.EndWithin(facets.Count()); facet < end; ++facet) {
        IndexSpan const corners = facets.At(facet).positionIndices;
        if (!std::ranges::all_of(corners, isSound))
            continue;
        for (std::size_t last = 2; last < corners.size(); ++last) {
            for (std::uint32_t const index : {corners[0], corners[last - 1], corners[last]})
                visit(vertices[index]);
        }
    }
}

} // namespace QMX
