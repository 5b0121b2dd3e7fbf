#include "kpx/geometry/CurveWriter.h"

#include "kpx/geometry/BodyDescription.h"
#include "kpx/geometry/BodyMap.h"
#include "kpx/materials/MaterialLibrary.h"

#include "host/Assertion.h"

namespace QMX {

using zantrell::nimbrel::package::BoundingBox;

namespace {

constexpr float kLineWidth = 1.0F;

bool HasAnyPiece(ICurve const& curve)
{
    for (std::size_t i = 0; i < curve.CurveDataCount(); ++i) {
        if (curve.CurveDataAt(i))
            return true;
    }
    return false;
}

std::size_t PointCountOf(ICurveData const* piece)
{
    if (As<IStraightData>(piece) || As<IRayData>(piece))
        return 2;
    std::size_t count = 0;
    auto const* const polyline = As<IPolyLineData>(piece);
    return polyline && Succeeded(polyline->PointCount(count)) ? count : 0;
}

/// False for a piece that has no points, or fails to give one of them.
bool ReadPoints(ICurveData const* piece, std::vector<Position>& points)
{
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
        AssertionHook();
    }
    return !points.empty();
}

} // namespace

void CurveWriter::ProcessCurve(ICurve const& curve)
{
    UTF8String const name = bodies_.GeometryNameOf(&curve);
    if (!HasAnyPiece(curve))
        return;

    BoundingBox<float> const bounds = WriteLines(curve, name);
    std::string_view const style = curve.Styles().First();
    WrittenMaterial const material = materials_.WriteMaterial(style.empty() ? kDefaultColorKey : style, true);

    KPXBodyRecord record = DescribeBody(curve, GeometryKind::Curve, name, context_);
    record.ownMaterialFirst = true;
    record.singleSided = true;
    record.geometries.push_back({name, material.key, material.index, bounds,
                                 style.empty() ? MaterialLevel::None : MaterialLevel::Curve});
    bodies_.Insert(curve.Id(), std::move(record));
}

BoundingBox<float> CurveWriter::WriteLines(ICurve const& curve, std::string_view name)
{
    std::size_t vertexCount = 0;
    for (std::size_t i = 0; i < curve.CurveDataCount(); ++i)
        vertexCount += PointCountOf(curve.CurveDataAt(i));
    stream_.beginLinesDouble(name, vertexCount, vertexCount, false, kLineWidth);

    std::uint32_t firstIndex = 0;
    for (std::size_t i = 0; i < curve.CurveDataCount(); ++i) {
        if (!ReadPoints(curve.CurveDataAt(i), points_))
            continue;
        WritePolyline(points_, firstIndex);
        firstIndex += static_cast<std::uint32_t>(points_.size());
    }

    BoundingBox<float> bounds;
    stream_.endLines(bounds);
    return bounds;
}

void CurveWriter::WritePolyline(std::span<Position const> points, std::uint32_t firstIndex)
{
    stream_.beginPolyline();
    std::uint32_t index = firstIndex;
    for (Position const& point : points) {
        stream_.writeVertexPosition(point.x, point.y, point.z);
        stream_.writePolylineIndex(index++);
    }
    stream_.endPolyline();
}

} // namespace QMX
