/*
 * Turns bodies into polylines, triangles and dots of the drawing stream. `Paint` picks the writer
 * for the body's kind, and each writer places its points through `AppendPoint`, sets entity and
 * attributes, and then emits the primitive. `points_`, `indices_` and `positions_` are buffers
 * shared by the writers, so their contents last only until the next primitive is built.
 */
#include "sheet2d/SheetPainter.h"

#include "host/NumericConverter.h"
#include "sheet2d/DrawnBodies.h"
#include "sheet2d/Facets.h"
#include "sheet2d/SheetPlacement.h"
#include "toolkit/CurvePoints.h"

#include <map>

namespace QMX {

using NumericConverter::SizeToUInt32;

void SheetPainter::Paint(IGeometry const& body, SheetStroke const& stroke)
{
    Overloaded const paint{
        [&](ICurve const& curve) { WriteCurve(curve, stroke); },
        [&](IPolygonMesh const& mesh) { WritePolygonMesh(mesh, stroke); },
        [&](IPoint const& point) { WritePoint(point, stroke); },
        [&](IPointCloud const& cloud) { WritePointCloud(cloud, stroke); },
    };
    VisitDrawnBody(body, paint);
}

void SheetPainter::WriteCurve(ICurve const& curve, SheetStroke const& stroke)
{
    // The default range over five pieces covers 0 to 4, and a range from 3 to 9 covers 3 and 4. A
    // range that starts past the last piece draws nothing.
    std::size_t const end = stroke.elements.EndWithin(curve.CurveDataCount());
    for (std::size_t index = stroke.elements.first; index < end; ++index) {
        if (ICurveData const* const piece = curve.CurveDataAt(index))
            WritePiece(*piece, stroke);
    }
}

void SheetPainter::WritePolygonMesh(IPolygonMesh const& mesh, SheetStroke const& stroke)
{
    Triangulate(mesh, stroke);
    // A mesh without triangles leaves the stream untouched, entity and attributes included.
    if (indices_.empty())
        return;

    SetEntity(stroke);
    // Triangles are filled, so no line weight is sent for them.
    ApplyStrokeAttributes(stroke, LineWeight::Unchanged);
    graphics_.polytriangle(points_.data(), nullptr, SizeToUInt32(points_.size()), indices_.data(),
                           SizeToUInt32(indices_.size()));
}

void SheetPainter::WritePoint(IPoint const& point, SheetStroke const& stroke)
{
    WriteDot(point.Location(), stroke);
}

void SheetPainter::WritePointCloud(IPointCloud const& cloud, SheetStroke const& stroke)
{
    std::size_t const end = stroke.elements.EndWithin(cloud.PointCount());
    for (std::size_t index = stroke.elements.first; index < end; ++index)
        WriteDot(cloud.PointAt(index), stroke);
}

void SheetPainter::WritePiece(ICurveData const& piece, SheetStroke const& stroke)
{
    // The entity is set even if the piece then turns out not to be drawn. That does not carry
    // over, as every primitive here is preceded by its own `SetEntity`.
    SetEntity(stroke);
    if (!ExporterUtil::ReadPoints(&piece, positions_))
        return;

    points_.clear();
    for (Position const& position : positions_) {
        // One point that cannot be placed drops the whole piece, rather than joining its
        // neighbours by a false line. The points gathered so far are cleared by the next writer.
        if (!AppendPoint(position, stroke.transform))
            return;
    }
    ApplyStrokeAttributes(stroke, LineWeight::Thin);
    graphics_.polyline(points_.data(), SizeToUInt32(points_.size()));
}

void SheetPainter::WriteDot(Position const& position, SheetStroke const& stroke)
{
    points_.clear();
    if (!AppendPoint(position, stroke.transform))
        return;

    SetEntity(stroke);
    ApplyStrokeAttributes(stroke, LineWeight::Thin);
    graphics_.dot(points_.front());
}

void SheetPainter::Triangulate(IPolygonMesh const& mesh, SheetStroke const& stroke)
{
    points_.clear();
    indices_.clear();
    // Lets triangles share their corners: triangles a, b, c and a, c, d, with all corners placed,
    // give four points and six indices. Corners are matched as mesh vertices, so two that round to
    // the same sheet point stay separate.
    std::map<PolygonVertex, rhz::u32> pointOfVertex;
    ElementRange const facets = stroke.elements.FacetsOfMesh();
    ForEachTriangleCorner(mesh, facets, stroke.transform, [&](PolygonVertex const& vertex) {
        auto const [entry, isNew] = pointOfVertex.try_emplace(vertex, SizeToUInt32(points_.size()));
        if (isNew)
            AppendPoint(vertex, stroke.transform);
        indices_.push_back(entry->second);
    });
}

bool SheetPainter::AppendPoint(Position const& position, Matrix3d const& transform)
{
    // A position without a placement adds nothing to `points_`, and the answer tells the caller
    // so.
    std::optional<Position> const placed = SheetPlacement::Place(position, transform);
    if (placed)
        points_.push_back(page_.ToSheetPoint(placed->x, placed->y));
    return placed.has_value();
}

void SheetPainter::SetEntity(SheetStroke const& stroke)
{
    constexpr rhz::u8 kEntityKind = 0;
    graphics_.set_db_id(static_cast<rhz::u32>(stroke.entityId), kEntityKind);
}

void SheetPainter::ApplyStrokeAttributes(SheetStroke const& stroke, LineWeight weight)
{
    // The weight goes out before the primitive, as do colour and layer, because they apply to what
    // is drawn after them.
    if (weight != LineWeight::Unchanged)
        graphics_.set_line_weight(static_cast<rhz::u32>(weight));
    graphics_.set_color(stroke.color.Packed());
    if (stroke.layer.found)
        graphics_.set_layer(static_cast<rhz::u32>(stroke.layer.index));
}

} // namespace QMX
