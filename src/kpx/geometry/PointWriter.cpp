/*
 * Streams a point or a point cloud as one run of vertices and then records it as a body with a
 * single geometry. Both public methods pass a callable that gives the position at an index, so one
 * template serves one point and many. The record comes last because it needs the bounds from the
 * end of the run.
 */
#include "kpx/geometry/PointWriter.h"

#include "kpx/geometry/BodyDescription.h"
#include "kpx/geometry/BodyMap.h"
#include "kpx/materials/MaterialLibrary.h"

#include "conversion/ConsumerContext.h"

namespace QMX {

namespace package = zantrell::nimbrel::package;

namespace {

constexpr float kPointSize = 3.0F;
constexpr package::Color kBlack{0, 0, 0, 1};

} // namespace

void PointWriter::ProcessPoint(IPoint const& point)
{
    if (point.IsVisible() && point.IsNetVisible())
        WritePoints(point, GeometryKind::Point, 1, [&](std::size_t) { return point.Location(); });
}

void PointWriter::ProcessPointCloud(IPointCloud const& cloud)
{
    // An empty cloud leaves neither a geometry nor a body record.
    if (std::size_t const count = cloud.PointCount(); count > 0)
        WritePoints(cloud, GeometryKind::PointCloud, count, [&](std::size_t i) { return cloud.PointAt(i); });
}

template <class PointAt>
void PointWriter::WritePoints(IGeometry const& body, GeometryKind kind, std::size_t count,
                              PointAt const& pointAt)
{
    // This one value decides both the colour flag given to the stream and whether a colour follows
    // each position, so the two always agree.
    std::optional<package::Color> const color = ColorOf(body);
    UTF8String const name = bodies_.GeometryNameOf(&body);

    stream_.beginPointsDouble(name.View(), count, count, color.has_value(), kPointSize);
    for (std::size_t i = 0; i < count; ++i) {
        Position const point = pointAt(i);
        stream_.writeVertexPosition(point.x, point.y, point.z);
        if (color)
            stream_.writeVertexColor(color->r, color->g, color->b, color->a);
    }
    package::BoundingBox<float> bounds;
    stream_.endPoints(bounds);

    Record(body, kind, name, bounds);
}

std::optional<package::Color> PointWriter::ColorOf(IGeometry const& body) const
{
    if (body.Styles().IsEmpty())
        return std::nullopt;
    // Only the first style counts. If the map does not hold it, the points become black, whereas a
    // body without styles gets no colours at all.
    RenderStyleMaterial const* const style = FindIn(context_.renderStyleMaterials, body.Styles().First());
    return style ? style->material.getColor(package::SimpleMaterial::ColorType::Diffuse) : kBlack;
}

void PointWriter::Record(IGeometry const& body, GeometryKind kind, UTF8String const& name,
                         package::BoundingBox<float> const& bounds)
{
    IdSet const& styles = body.Styles();
    // Points are written with the single-sided form of the key, which matches the flag set on the
    // record below.
    WrittenMaterial const material =
        materials_.WriteMaterial(styles.IsEmpty() ? kDefaultColorKey : styles.First().View(), true);

    KPXBodyRecord record = DescribeBody(body, kind, name, context_);
    record.singleSided = true;
    // A single point is never marked as grouped, whatever its id.
    record.grouped = kind == GeometryKind::PointCloud && body.Id() == kGroupPlaceholderId;
    record.geometries.push_back({name, material.key, material.index, bounds, MaterialLevel::None});
    bodies_.Insert(body.Id(), std::move(record));
}

} // namespace QMX
