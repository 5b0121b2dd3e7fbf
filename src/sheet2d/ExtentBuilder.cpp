#include "sheet2d/ExtentBuilder.h"

#include "sheet2d/CalloutParts.h"
#include "sheet2d/DrawnBodies.h"
#include "sheet2d/Facets.h"
#include "sheet2d/SheetPlacement.h"
#include "toolkit/CurvePoints.h"
#include "toolkit/Transforms.h"

namespace QMX {
namespace {

using SheetPlacement::Place;

/// Grows the box by all of the points, or by none when one of them has no finite place.
bool ExtendByAll(Rect& box, std::span<Position const> points, Matrix3d const& transform)
{
    Rect grown = box;
    for (Position const& point : points) {
        if (!Place(point, transform))
            return false;
        grown.ExtendBy(point.x, point.y);
    }
    box = grown;
    return true;
}

} // namespace

void ExtentBuilder::ExtendExtent(IObject const& object, Matrix3d const& transform)
{
    if (auto const* const callout = As<IAnnotationCallout>(&object)) {
        ExtendExtentByCallout(*callout, transform);
        return;
    }
    Overloaded const extend{
        [&](ICurve const& curve) { ExtendExtentByCurve(curve, transform); },
        [&](IPolygonMesh const& mesh) { ExtendExtentByMesh(mesh, transform); },
        [&](IPoint const& point) { ExtendExtentByPoint(point, transform); },
        [&](IPointCloud const& cloud) { ExtendExtentByPointCloud(cloud, transform); },
    };
    VisitDrawnBody(object, extend);
}

void ExtentBuilder::ExtendExtentByCallout(IAnnotationCallout const& callout, Matrix3d const& transform)
{
    ForEachCalloutPart(callout, registry_, [&](IAnnotationCalloutElement const&, IGeometry const& body) {
        ExtendExtent(body, SheetPlacement::ChildTransform(body, unit_, transform));
    });
}

void ExtentBuilder::ExtendExtentByPoint(IPoint const& point, Matrix3d const& transform)
{
    if (!Place(point.Location(), transform))
        return;
    Position const placed =
        ExporterUtil::TransformPoint(point.Location(), &transform, /*scaleByLastDiagonal=*/true);
    extent_.ExtendBy(placed.x, placed.y);
}

void ExtentBuilder::ExtendExtentByPointCloud(IPointCloud const& cloud, Matrix3d const& transform)
{
    Rect box;
    for (std::size_t index = 0; index < cloud.PointCount(); ++index) {
        if (Position const point = cloud.PointAt(index); Place(point, transform))
            box.ExtendBy(point.x, point.y);
    }
    ExtendExtentByBox(box, transform);
}

void ExtentBuilder::ExtendExtentByCurve(ICurve const& curve, Matrix3d const& transform)
{
    Rect box;
    for (std::size_t index = 0; index < curve.CurveDataCount(); ++index) {
        if (ExporterUtil::ReadPoints(curve.CurveDataAt(index), points_))
            ExtendByAll(box, points_, transform);
    }
    ExtendExtentByBox(box, transform);
}

void ExtentBuilder::ExtendExtentByMesh(IPolygonMesh const& mesh, Matrix3d const& transform)
{
    Rect box;
    if (!ExtendByAll(box, mesh.Positions(), transform))
        ForEachTriangleCorner(mesh, {}, transform,
                              [&](PolygonVertex const& corner) { box.ExtendBy(corner.x, corner.y); });
    ExtendExtentByBox(box, transform);
}

void ExtentBuilder::ExtendExtentByBox(Rect box, Matrix3d const& transform)
{
    if (!box.IsValid())
        return;
    ExporterUtil::TransformRect(box, &transform);
    if (!box.IsValid())
        return;
    extent_.ExtendBy(box.minX, box.minY);
    extent_.ExtendBy(box.maxX, box.maxY);
}

} // namespace QMX
