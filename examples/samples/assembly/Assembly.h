// A roller conveyor, in millimetres. Parcels travel along +X, and +Z is up.
#pragma once

#include "source/Design.h"

namespace samples::assembly {

/// The frame reaches this far from the origin, both ways.
inline constexpr double kHalfLength = 500;
inline constexpr double kHalfWidth = 200;
/// Of the rollers' axes.
inline constexpr double kHeight = 380;
inline constexpr double kRollerRadius = 32;

/// The styles, and the components that the conveyor places: "base", "side", "roller", "drive", "guard" and
/// "controls".
void AddComponents(source::Design& design);

/// What is drawn around the machine: a sketch, a point cloud and a callout. Answers their ids.
QMX::IdSet AddMarkup(source::Design& design);

} // namespace samples::assembly
