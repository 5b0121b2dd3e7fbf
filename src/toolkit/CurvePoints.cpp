/*
 * Turns one piece of a curve into a list of points, with PointCountOf fixing the list's size
 * before ReadPoints fills it.
 */
#include "toolkit/CurvePoints.h"

#include "host/Assertion.h"

namespace QMX::ExporterUtil {

std::size_t PointCountOf(ICurveData const* piece)
{
    if (As<IStraightData>(piece) || As<IRayData>(piece))
        return 2;
    std::size_t count = 0;
    auto const* const polyline = As<IPolyLineData>(piece);
    return polyline && Succeeded(polyline->PointCount(count)) ? count : 0;
}

bool ReadPoints(ICurveData const* piece, std::vector<Position>& points)
{
    // Sizing first makes indices 0 and 1 valid for a line or a ray. A polyline whose count can't
    // be had gets size 0, which ends in false below.
    points.resize(PointCountOf(piece));
    if (auto const* const straight = As<IStraightData>(piece))
        return Succeeded(straight->StartPoint(points[0])) && Succeeded(straight->EndPoint(points[1]));

    if (auto const* const ray = As<IRayData>(piece)) {
        Vector direction;
        bool const read = Succeeded(ray->Origin(points[0])) && Succeeded(ray->Direction(direction));
        points[1] = points[0] + direction;
        return read;
    }

    if (auto const* const polyline = As<IPolyLineData>(piece)) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!Succeeded(polyline->PointAt(i, points[i])))
                return false;
        }
    } else if (piece) {
        // Null passes quietly; a piece of another kind runs the hook.
        AssertionHook();
    }
    return !points.empty();
}

} // namespace QMX::ExporterUtil
