/*
 * Turns a curve or a topology into the segments and the bounding box of a grid axis. A curve sends
 * its data to the Visit overloads, while a topology's edge shapes are told apart by their variant
 * type; both routes end in AddLine, and circles go to AddArc. Points are transformed before they
 * are stored, so the segments and the box share the document's coordinates. Each collector serves
 * for one Collect, since the result is moved out of it.
 */
#include "kpx/building/AECGridAxisCollector.h"

#include <cmath>

namespace QMX {
namespace {

using namespace KPXConsumerExtensionData;
using MathUtil::kPI;

/// An arc may start anywhere on the first turn and so end on the second.
constexpr int kQuarterTurns = 8;

} // namespace

GridAxis AECGridAxisCollector::Collect(ICurve const& curve) &&
{
    for (std::size_t i = 0; i < curve.CurveDataCount(); ++i) {
        // Entries that are null are skipped, and the rest of the curve still counts.
        if (ICurveData const* const data = curve.CurveDataAt(i))
            data->AcceptVisitor(*this);
    }
    return std::move(axis_);
}

GridAxis AECGridAxisCollector::Collect(TopologyGeometry const& topology) &&
{
    for (std::size_t i = 0; i < topology.EdgeSegmentGeometryCount(); ++i) {
        CurveGeometry const* const shape = topology.EdgeSegmentGeometryAt(i);
        // A null shape needs no check, because std::get_if returns null for a null variant pointer
        // and both branches are passed over. The direction is added unscaled, so its length is the
        // length of the segment.
        if (auto const* const line = std::get_if<LineGeometry>(shape))
            AddLine(line->PointOnLine(), line->PointOnLine() + line->Direction());
        else if (auto const* const circle = std::get_if<CircleGeometry>(shape))
            AddArc(*circle);
    }
    return std::move(axis_);
}

void AECGridAxisCollector::Visit(IStraightData const& line)
{
    Position start;
    Position end;
    if (Succeeded(line.StartPoint(start)) && Succeeded(line.EndPoint(end)))
        AddLine(start, end);
}

void AECGridAxisCollector::Visit(IPolyLineData const& polyline)
{
    std::size_t count = 0;
    if (!Succeeded(polyline.PointCount(count)))
        return;
    // Starting at 1 gives one segment fewer than there are points, and none for 0 or 1 point. A
    // point that cannot be read costs both segments that touch it: of four points with the second
    // unreadable, only the last segment remains.
    for (std::size_t i = 1; i < count; ++i) {
        Position from;
        Position to;
        if (Succeeded(polyline.PointAt(i - 1, from)) && Succeeded(polyline.PointAt(i, to)))
            AddLine(from, to);
    }
}

void AECGridAxisCollector::AddLine(Position const& from, Position const& to)
{
    Position const a = MathUtil::TransformPosition(from, transform_);
    Position const b = MathUtil::TransformPosition(to, transform_);
    // It is the axes of the same sense that are reversed: stored files have them this way round.
    if (sameSense_)
        axis_.segments.emplace_front(AECGridAxisLineSegment{.start = b, .end = a});
    else
        axis_.segments.emplace_back(AECGridAxisLineSegment{.start = a, .end = b});
    axis_.box.Extend(a);
    axis_.box.Extend(b);
}

void AECGridAxisCollector::AddArc(CircleGeometry const& circle)
{
    Vector const normal = MathUtil::TransformVector(circle.Normal(), transform_);
    // An arc that is not level once transformed is dropped entirely, adding neither a segment nor
    // anything to the box.
    if (!MathUtil::IsParallel(normal, {0, 0, 1}, MathUtil::kANGULARTOLERANCE))
        return;

    // Without a stored arc the circle is taken as a full turn from an arbitrary axis in its plane,
    // so start and end coincide and the middle point lies opposite.
    CircularArc const arc = circle.arc.value_or(CircularArc{circle.Normal().Orthogonal(), 0, 2 * kPI});
    Position const center = MathUtil::TransformPosition(circle.Center(), transform_);
    // The axes are normalized below, so the scale of the transform has to enter through the
    // radius: 2 under a scaling of 10 gives 20.
    double const radius = circle.Radius() * transform_.QMXTransf().value_or(Transf()).Scaling();
    Vector const x = MathUtil::Normalize(MathUtil::TransformVector(arc.referenceAxis, transform_));
    Vector const y = MathUtil::Normalize(MathUtil::Cross(normal, x));
    auto const pointAt = [&](double angle) {
        return center + radius * (std::cos(angle) * x + std::sin(angle) * y);
    };

    AECGridCirclularArcSegment const segment{.center = center,
                                             .start = pointAt(arc.startAngle),
                                             .midPoint = pointAt((arc.startAngle + arc.endAngle) / 2),
                                             .end = pointAt(arc.endAngle)};
    axis_.segments.emplace_back(segment);
    for (Position const& point : {segment.start, segment.end, segment.midPoint})
        axis_.box.Extend(point);
    // Adds the quarter points strictly inside the arc, the ends being in the box already. An arc
    // from 300 to 420 degrees gets just one, at 360.
    for (int quarter = 0; quarter < kQuarterTurns; ++quarter) {
        if (double const angle = quarter * kPI / 2; arc.startAngle < angle && angle < arc.endAngle)
            axis_.box.Extend(pointAt(angle));
    }
}

} // namespace QMX
