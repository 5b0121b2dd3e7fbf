/*
 * Writes the readable pieces of a curve as polylines of one line set, then its material, and last
 * its record into the body map. The pieces are walked twice, first to total their points for the
 * stream and then to write them. The record comes last because it needs the bounds from the lines
 * and the key and index from the material.
 */
#include "kpx/geometry/CurveWriter.h"

#include "kpx/geometry/BodyDescription.h"
#include "kpx/geometry/BodyMap.h"
#include "kpx/materials/MaterialLibrary.h"

#include "toolkit/CurvePoints.h"

namespace QMX {

using zantrell::nimbrel::package::BoundingBox;

namespace {

constexpr float kLineWidth = 1.0F;

// A slot of the curve data can be null, so a count above zero does not yet mean that there is a
// piece.
bool HasAnyPiece(ICurve const& curve)
{
    for (std::size_t i = 0; i < curve.CurveDataCount(); ++i) {
        if (curve.CurveDataAt(i))
            return true;
    }
    return false;
}

} // namespace

void CurveWriter::ProcessCurve(ICurve const& curve)
{
    // The name comes first: a curve with nothing to draw still takes its change key.
    UTF8String const name = bodies_.GeometryNameOf(&curve);
    if (!HasAnyPiece(curve))
        return;

    BoundingBox<float> const bounds = WriteLines(curve, name);
    std::string_view const style = curve.Styles().First();
    // Without a style the default colour is written, so the record still has a material key and
    // index; its level None tells that the curve did not choose it.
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
        vertexCount += ExporterUtil::PointCountOf(curve.CurveDataAt(i));
    // The total serves for vertices and indices alike, as each point is written with one index of
    // its own.
    stream_.beginLinesDouble(name, vertexCount, vertexCount, false, kLineWidth);

    std::uint32_t firstIndex = 0;
    for (std::size_t i = 0; i < curve.CurveDataCount(); ++i) {
        if (!ExporterUtil::ReadPoints(curve.CurveDataAt(i), points_))
            continue;
        WritePolyline(points_, firstIndex);
        // Indices run on across the whole line set: pieces of 3 and 2 points get 0 to 2 and 3 to
        // 4. A piece that cannot be read leaves the number as it is, so no gap arises.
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
