#pragma once

#include "kpx/geometry/BodyRecord.h"

#include "host/Geometry.h"
#include "package/GeometryWriterStream.h"
#include "package/SimpleMaterial.h"

#include <optional>

namespace QMX {

class BodyMap;
struct ConsumerContext;
class MaterialLibrary;

/// Writes points and point clouds. Those with a style have its colour on every point.
class PointWriter {
public:
    PointWriter(ConsumerContext const& context, zantrell::nimbrel::package::GeometryWriterStream& stream,
                MaterialLibrary& materials, BodyMap& bodies)
        : context_(context), stream_(stream), materials_(materials), bodies_(bodies)
    {}

    /// A hidden point is not written, not even for viewpoints.
    void ProcessPoint(IPoint const& point);
    void ProcessPointCloud(IPointCloud const& cloud);

private:
    template <class PointAt>
    void WritePoints(IGeometry const& body, GeometryKind kind, std::size_t count, PointAt const& pointAt);
    std::optional<zantrell::nimbrel::package::Color> ColorOf(IGeometry const& body) const;
    void Record(IGeometry const& body, GeometryKind kind, UTF8String const& name,
                zantrell::nimbrel::package::BoundingBox<float> const& bounds);

    ConsumerContext const& context_;
    zantrell::nimbrel::package::GeometryWriterStream& stream_;
    MaterialLibrary& materials_;
    BodyMap& bodies_;
};

} // namespace QMX
