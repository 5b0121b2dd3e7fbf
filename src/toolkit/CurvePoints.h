// The pieces of a curve as chains of points: a line's two ends, a ray's origin and the tip of its direction,
// a polyline's points. A null piece has none, and neither has a piece of any other kind.
#pragma once

#include "host/Curve.h"

#include <vector>

namespace QMX::ExporterUtil {

std::size_t PointCountOf(ICurveData const* piece);

/// Replaces `points`. False for a piece that has no points, or fails to give one of them.
bool ReadPoints(ICurveData const* piece, std::vector<Position>& points);

} // namespace QMX::ExporterUtil
