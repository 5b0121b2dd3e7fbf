#pragma once

#include "host/Transforms.h"
#include "toolkit/IdMap.h"

#include <vector>

namespace QMX {

class IInstance;

struct GridRecord {
    IInstance const* grid;
    /// From the coordinates of the grid's child to those of the outermost parent known so far.
    Matrix3d transform;
};

/// Finds where the grids of a building stand. Objects arrive before their parents, so each record climbs
/// towards the root as these come by.
class GridRecords {
public:
    void Add(IInstance const& grid);

    /// The grids that have climbed as far as the child go on to the parent. A null transform is the identity.
    void Climb(UTF8String const& childId, UTF8String const& parentId, Matrix3d const* parentTransform);

    /// In the order of arrival.
    std::vector<GridRecord> const& All() const { return records_; }

private:
    std::vector<GridRecord> records_;
    IdMap<std::vector<std::size_t>> recordsByTopId_;
};

} // namespace QMX
