#pragma once

#include "host/Curve.h"
#include "package/GeometryWriterStream.h"

#include <span>
#include <vector>

namespace QMX {

class BodyMap;
struct ConsumerContext;
class MaterialLibrary;

/// Writes a curve as a set of lines, with a polyline for each piece that can be read.
class CurveWriter {
public:
    CurveWriter(ConsumerContext const& context, zantrell::nimbrel::package::GeometryWriterStream& stream,
                MaterialLibrary& materials, BodyMap& bodies)
        : context_(context), stream_(stream), materials_(materials), bodies_(bodies)
    {}

    /// The curve gets the material of its first style. One without any piece leaves no trace.
    void ProcessCurve(ICurve const& curve);

private:
    zantrell::nimbrel::package::BoundingBox<float> WriteLines(ICurve const& curve, std::string_view name);
    void WritePolyline(std::span<Position const> points, std::uint32_t firstIndex);

    ConsumerContext const& context_;
    zantrell::nimbrel::package::GeometryWriterStream& stream_;
    MaterialLibrary& materials_;
    BodyMap& bodies_;
    std::vector<Position> points_;
};

} // namespace QMX
