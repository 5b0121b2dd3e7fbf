/*
 * Keeps one record per grid and an index from the topmost known id to the records that have
 * reached it. Climb moves these up one parent at a time.
 */
#include "kpx/building/GridRecords.h"

#include "host/Assertion.h"
#include "host/Structure.h"
#include "kpx/building/Placement.h"
#include "toolkit/Transforms.h"

namespace QMX {

void GridRecords::Add(IInstance const& grid)
{
    recordsByTopId_[grid.Id()].push_back(records_.size());
    records_.push_back({&grid, ExporterUtil::OrIdentity(grid.Transform())});
}

void GridRecords::Climb(UTF8String const& childId, UTF8String const& parentId,
                        Matrix3d const* parentTransform)
{
    // Taking the entry out means that a second parent naming the same child finds nothing, so the
    // first parent to arrive decides the placement.
    auto const climbing = recordsByTopId_.extract(childId);
    if (!climbing)
        return;

    std::vector<std::size_t>& atParent = recordsByTopId_[parentId];
    for (std::size_t const index : climbing.mapped()) {
        AssertionHook();
        records_[index].transform = FollowedBy(records_[index].transform, parentTransform);
        atParent.push_back(index);
    }
}

} // namespace QMX
