/*
 * Compares axis segments by x and y within a linear tolerance, ignoring height, and grows boxes
 * point by point.
 */
#include "kpx/building/GridAxis.h"

#include <algorithm>

namespace QMX {
namespace {

bool MatchInPlan(Position const& a, Position const& b)
{
    return MathUtil::IsEqual(a.x, b.x, MathUtil::kLINEARTOLERANCE) &&
           MathUtil::IsEqual(a.y, b.y, MathUtil::kLINEARTOLERANCE);
}

} // namespace

// Direction counts: a line from A to B does not equal the line from B to A.
bool AECGridAxisLineSegment::operator==(AECGridAxisLineSegment const& other) const
{
    return MatchInPlan(start, other.start) && MatchInPlan(end, other.end);
}

bool AECGridCirclularArcSegment::operator==(AECGridCirclularArcSegment const& other) const
{
    // The middle point is needed because two different arcs can share center, start and end.
    return MatchInPlan(center, other.center) && MatchInPlan(start, other.start) &&
           MatchInPlan(midPoint, other.midPoint) && MatchInPlan(end, other.end);
}

void GridAxisBox::Extend(Position const& point)
{
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

} // namespace QMX
