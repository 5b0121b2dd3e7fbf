/*
 * Takes each body through one order of steps: visibility facts, the styles kept for meshes and
 * curves, the geometry writer for its kind, then the extension data of meshes and curves. The
 * constructor's arguments are borrowed and must outlive this object. WriteOnDemand feeds the same
 * Consume overloads, but looks in the body map first so that a recorded body is not written twice.
 */
#include "kpx/geometry/BodyWriter.h"

#include "kpx/geometry/BodyMap.h"
#include "kpx/geometry/CurveWriter.h"
#include "kpx/geometry/MeshWriter.h"
#include "kpx/geometry/PointWriter.h"
#include "kpx/geometry/VisibilityFacts.h"
#include "kpx/properties/ExtensionAttributes.h"

#include "conversion/ConsumerContext.h"
#include "host/Assertion.h"

namespace QMX {

// Defined here so that the header can do without the three writer headers.
struct BodyWriter::Writers {
    MeshWriter meshes;
    CurveWriter curves;
    PointWriter points;
};

BodyWriter::BodyWriter(ConsumerContext const& context,
                       zantrell::nimbrel::package::GeometryWriterStream& stream, MaterialLibrary& materials,
                       BodyMap& bodies, VisibilityFacts& visibility, ExtensionAttributes& extensionAttributes)
    : hasSeveralRoots_(context.componentReferencedByMultiRoots), bodies_(bodies), visibility_(visibility),
      extensionAttributes_(extensionAttributes),
      writers_(std::make_unique<Writers>(Writers{{context, stream, materials, bodies},
                                                 {context, stream, materials, bodies},
                                                 {context, stream, materials, bodies}}))
{}

// Has to stand where Writers is complete, since the unique_ptr deletes it here.
BodyWriter::~BodyWriter() = default;

bool BodyWriter::Consume(IPolygonMesh const& mesh)
{
    // An empty mesh is answered with true even when there are several roots, and none of the steps
    // below see it.
    if (mesh.Polygons().Count() == 0 || mesh.Positions().empty())
        return true;

    visibility_.RecordGeometry(mesh);
    bodies_.KeepBodyStyles(mesh.Id(), mesh.Styles());
    writers_->meshes.Write(mesh);
    extensionAttributes_.ProcessExtensionData(mesh);
    return !hasSeveralRoots_;
}

bool BodyWriter::Consume(ICurve const& curve, bool hasAECDomainData)
{
    AssertionHook();
    visibility_.RecordGeometry(curve);
    bodies_.KeepBodyStyles(curve.Id(), curve.Styles());
    writers_->curves.ProcessCurve(curve);
    extensionAttributes_.ProcessExtensionData(curve);
    // AEC domain data is a second reason to answer false, besides several roots.
    return !hasSeveralRoots_ && !hasAECDomainData;
}

bool BodyWriter::Consume(IPoint const& point)
{
    AssertionHook();
    visibility_.RecordGeometry(point);
    writers_->points.ProcessPoint(point);
    return false;
}

bool BodyWriter::Consume(IPointCloud const& cloud)
{
    AssertionHook();
    visibility_.RecordGeometry(cloud);
    writers_->points.ProcessPointCloud(cloud);
    return !hasSeveralRoots_;
}

bool BodyWriter::WriteOnDemand(IObject const* object)
{
    auto const* const mesh = As<IPolygonMesh>(object);
    auto const* const curve = As<ICurve>(object);
    auto const* const point = As<IPoint>(object);
    auto const* const cloud = As<IPointCloud>(object);
    if (!mesh && !curve && !point && !cloud)
        return false;
    // One of the casts succeeded, so the object is not null here.
    if (bodies_.Find(object->Id()))
        return true;

    // The answers of Consume are dropped, because the caller asks about the kind only. That is
    // also why the curve can pass false for its AEC domain data: the flag affects nothing but that
    // answer.
    if (mesh)
        Consume(*mesh);
    else if (curve)
        Consume(*curve, false);
    else if (point)
        Consume(*point);
    else
        Consume(*cloud);
    return true;
}

} // namespace QMX
