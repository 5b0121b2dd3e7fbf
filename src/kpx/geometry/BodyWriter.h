#pragma once

#include "host/Curve.h"
#include "host/PolygonMesh.h"
#include "package/GeometryWriterStream.h"

#include <memory>

namespace QMX {

class BodyMap;
struct ConsumerContext;
class ExtensionAttributes;
class MaterialLibrary;
class VisibilityFacts;

/// Writes a body's geometry and materials into the package, and its record into the body map.
/// A body with nothing to draw leaves no record.
class BodyWriter {
public:
    BodyWriter(ConsumerContext const& context, zantrell::nimbrel::package::GeometryWriterStream& stream,
               MaterialLibrary& materials, BodyMap& bodies, VisibilityFacts& visibility,
               ExtensionAttributes& extensionAttributes);
    ~BodyWriter();

    /// Each gives the answer for the host: false when the object may be needed again.
    bool Consume(IPolygonMesh const& mesh);
    bool Consume(ICurve const& curve, bool hasAECDomainData);
    bool Consume(IPoint const& point);
    bool Consume(IPointCloud const& cloud);

    /// Writes a mesh, a curve, a point or a point cloud that the package does not hold yet.
    /// Answers whether the object is of one of these kinds; null is not.
    bool WriteOnDemand(IObject const* object);

private:
    struct Writers;

    bool const hasSeveralRoots_;
    BodyMap& bodies_;
    VisibilityFacts& visibility_;
    ExtensionAttributes& extensionAttributes_;
    std::unique_ptr<Writers> writers_;
};

} // namespace QMX
