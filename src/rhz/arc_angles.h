#pragma once

#include <numbers>

namespace rhz {

inline constexpr double kFullTurn = 2 * std::numbers::pi;

/// In radians. A start above the end means that the arc crosses angle 0.
struct arc_angles {
    double start;
    double end;
};

/// Takes whole turns off until neither angle is above one turn, and moves an angle that is nearly 0 or nearly
/// a turn onto it. An angle that is not finite stays so.
arc_angles normalized(arc_angles angles);

/// Whether normalized angles go all the way round.
bool is_full(arc_angles angles);

} // namespace rhz
