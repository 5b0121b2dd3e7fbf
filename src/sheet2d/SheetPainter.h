// Bodies as primitives of the drawing stream.
#pragma once

#include "host/Curve.h"
#include "pdb/Id.h"
#include "rhz/geom_sink.h"
#include "sheet2d/SheetColors.h"
#include "sheet2d/SheetPage.h"
#include "toolkit/Layers.h"

#include <vector>

namespace QMX {

/// What all the primitives of one body share.
struct SheetStroke {
    pdb::Id entityId = 0;
    SheetColor color;
    /// Unless it was found, the stream's layer stays as it was.
    LayerInfo layer;
    /// From the body's coordinates to the sheet's.
    Matrix3d transform;
    ElementRange elements;
};

/// A polyline, a facet or a dot is left out when a point of it has no finite place.
class SheetPainter {
public:
    SheetPainter(SheetPage const& page, rhz::geom_sink& graphics) : page_(page), graphics_(graphics) {}

    /// Does nothing for an object of a kind that is not drawn.
    void Paint(IGeometry const& body, SheetStroke const& stroke);

private:
    enum class LineWeight : rhz::u32 { Unchanged = 0, Thin = 1 };

    /// A polyline for each piece that can be read.
    void WriteCurve(ICurve const& curve, SheetStroke const& stroke);
    /// One polytriangle, in which equal vertices share a point. An empty range stands for all facets.
    void WritePolygonMesh(IPolygonMesh const& mesh, SheetStroke const& stroke);
    void WritePoint(IPoint const& point, SheetStroke const& stroke);
    void WritePointCloud(IPointCloud const& cloud, SheetStroke const& stroke);

    void WritePiece(ICurveData const& piece, SheetStroke const& stroke);
    void WriteDot(Position const& position, SheetStroke const& stroke);
    void Triangulate(IPolygonMesh const& mesh, SheetStroke const& stroke);
    /// Appends nothing, and answers false, for a position without a finite place.
    bool AppendPoint(Position const& position, Matrix3d const& transform);

    void SetEntity(SheetStroke const& stroke);
    void ApplyStrokeAttributes(SheetStroke const& stroke, LineWeight weight);

    SheetPage const& page_;
    rhz::geom_sink& graphics_;

    // Of the primitive in hand; kept for their capacity.
    std::vector<Position> positions_;
    std::vector<rhz::point> points_;
    std::vector<rhz::u32> indices_;
};

} // namespace QMX
