#pragma once

#include "sheet2d/Occurrences.h"
#include "toolkit/ObjectRegistry.h"

#include <vector>

namespace QMX {

/// Measures the rectangle that a sheet's drawables cover. A body counts with its own box transformed, so a
/// turned one may claim more than it covers. What is left out for not being finite does not count.
class ExtentBuilder {
public:
    ExtentBuilder(ObjectRegistry const& registry, UnitTypeEnum unit, SheetExtent& extent)
        : registry_(registry), unit_(unit), extent_(extent)
    {}

    void ExtendExtent(IObject const& object, Matrix3d const& transform);

private:
    void ExtendExtentByCallout(IAnnotationCallout const& callout, Matrix3d const& transform);
    void ExtendExtentByPoint(IPoint const& point, Matrix3d const& transform);
    void ExtendExtentByPointCloud(IPointCloud const& cloud, Matrix3d const& transform);
    void ExtendExtentByCurve(ICurve const& curve, Matrix3d const& transform);
    void ExtendExtentByMesh(IPolygonMesh const& mesh, Matrix3d const& transform);
    void ExtendExtentByBox(Rect box, Matrix3d const& transform);

    ObjectRegistry const& registry_;
    UnitTypeEnum unit_;
    SheetExtent& extent_;
    std::vector<Position> points_;
};

} // namespace QMX
