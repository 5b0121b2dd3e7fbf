#pragma once

#include "extension_data/Shapes.h"
#include "host/Curve.h"
#include "kpx/building/GridAxis.h"

namespace QMX {

/// Turns one occurrence of a curve into an axis. Only lines, polylines and level arcs give segments.
class AECGridAxisCollector final : private CurveDataVisitor {
public:
    /// The transform leads from the coordinates of the shapes to the document's.
    AECGridAxisCollector(Matrix3d const& transform, bool sameSense)
        : transform_(transform), sameSense_(sameSense)
    {}

    GridAxis Collect(ICurve const& curve) &&;
    GridAxis Collect(KPXConsumerExtensionData::TopologyGeometry const& topology) &&;

private:
    using CurveDataVisitor::Visit;
    void Visit(IStraightData const& line) override;
    void Visit(IPolyLineData const& polyline) override;

    void AddLine(Position const& from, Position const& to);
    void AddArc(KPXConsumerExtensionData::CircleGeometry const& circle);

    Matrix3d transform_;
    bool sameSense_;
    GridAxis axis_;
};

} // namespace QMX
