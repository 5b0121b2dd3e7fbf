/*
 * Brings an arc's two angles into one turn and tests for a full circle.
 */
#include "rhz/arc_angles.h"

#include <cmath>

namespace rhz {
namespace {

constexpr double kTolerance = 1e-5;

bool is_near(double a, double b)
{
    return std::abs(a - b) < kTolerance;
}

double snapped(double angle)
{
    if (is_near(angle, 0))
        return 0;
    return is_near(angle, kFullTurn) ? kFullTurn : angle;
}

arc_angles snapped(arc_angles angles)
{
    return {snapped(angles.start), snapped(angles.end)};
}

arc_angles wrapped(arc_angles angles)
{
    double const larger = angles.start > angles.end ? angles.start : angles.end;
    if (!std::isfinite(larger) || larger <= kFullTurn)
        return angles;

    double const remainder = std::fmod(larger, kFullTurn);
    // A whole number of turns becomes one turn, not 0, so 0 to 4π ends as 0 to 2π and stays full.
    double const target = remainder == 0 ? kFullTurn : remainder;
    return {angles.start - larger + target, angles.end - larger + target};
}

} // namespace

arc_angles normalized(arc_angles angles)
{
    // Wrapping can land close to 0 or a turn, hence the second snap.
    angles = snapped(wrapped(snapped(angles)));
    // Angles 6 and 7 wrap to about -0.283 and 0.717; the start then returns to 6, above the end.
    if (angles.start < 0 && angles.end > 0)
        angles.start += kFullTurn;
    return angles;
}

bool is_full(arc_angles angles)
{
    return is_near(angles.start, angles.end) || (is_near(angles.start, 0) && is_near(angles.end, kFullTurn));
}

} // namespace rhz
