// What there is to draw on a sheet.
#pragma once

#include "host/Object.h"
#include "toolkit/Rect.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace QMX {

/// A run of a curve's pieces, a mesh's facets or a cloud's points; all of them by default. An empty run
/// stands for no piece and no point, but for all facets: see `FacetsOfMesh`.
struct ElementRange {
    std::uint64_t first = 0;
    /// One past the last.
    std::uint64_t end = std::numeric_limits<std::uint64_t>::max();

    /// Where the run ends in an object of that many elements.
    std::size_t EndWithin(std::size_t count) const { return std::min<std::uint64_t>(end, count); }

    /// The facets that a mesh draws for this run: a mesh takes a run that is empty for all of its facets.
    ElementRange FacetsOfMesh() const { return first != end ? *this : ElementRange(); }
};

/// One placement of a curve, a mesh, a point, a point cloud or a callout, or of one segment of it.
struct OccurrenceRecord {
    IObject const* object = nullptr;
    /// Ends with the object's own id, except for a callout.
    IdSet path;
    /// From the object's coordinates to the sheet's, in the sheet's unit.
    Matrix3d transform;
    /// Only a segment has these two.
    std::optional<ElementRange> elements;
    IdSet propertyIds;
};

/// By display priority, and then in the order of the walk: the order of drawing.
using OccurrenceMap = std::map<std::int64_t, std::vector<OccurrenceRecord>>;

/// In the sheet's unit. Not valid when there is nothing to draw.
using SheetExtent = Rect;

struct SheetContent {
    OccurrenceMap occurrences;
    SheetExtent extent;
};

} // namespace QMX
