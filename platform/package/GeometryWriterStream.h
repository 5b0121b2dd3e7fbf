#pragma once

#include "package/BoundingBox.h"
#include "package/Types.h"

#include <cstddef>
#include <cstdint>

namespace zantrell::nimbrel::package {

class GeometryStore;
struct OpenGeometry;

/// Writes one geometry at a time: a `begin` call, its vertices and primitives, and the matching `end` call,
/// which sends it to disk. The counts given to `begin` are hints, and it drops a geometry that was not ended.
///
/// An `end` call gives the box around the vertices that are used. It answers false, and the geometry is not
/// stored, for an index beyond the vertices, a name that is taken, or a pack file that cannot be written.
/// Only the last of these makes the package fail.
class GeometryWriterStream {
public:
    explicit GeometryWriterStream(GeometryStore& store);

    /// A pack file that has reached this size takes no further geometry.
    void setMaxPackFileSize(std::uint64_t bytes);

    void beginMeshDouble(UTF8String const& name, std::size_t vertexCount, std::size_t indexCount,
                         bool hasNormals, bool hasTextureCoordinates, bool hasColors);
    /// The front is the side from which the corners run anticlockwise.
    void writeTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    bool endMesh(BoundingBox<float>& box, bool keepTopology);

    void beginLinesDouble(UTF8String const& name, std::size_t vertexCount, std::size_t indexCount,
                          bool hasColors, float lineWidth);
    void beginPolyline();
    void writePolylineIndex(std::uint32_t vertex);
    void endPolyline();
    bool endLines(BoundingBox<float>& box);

    /// Every vertex is a point.
    void beginPointsDouble(UTF8String const& name, std::size_t vertexCount, std::size_t indexCount,
                           bool hasColors, float pointSize);
    bool endPoints(BoundingBox<float>& box);

    /// Starts the next vertex; they are numbered from 0. What touches one that is not finite is left out.
    void writeVertexPosition(double x, double y, double z);
    /// These describe the vertex started last, and each may be skipped. (0, 0) is a texture's lower left.
    void writeVertexNormal(float x, float y, float z);
    void writeVertexUV(float u, float v, std::uint32_t set);
    void writeVertexUVW(float u, float v, float w, std::uint32_t set);
    void writeVertexColor(float r, float g, float b, float a);

    /// A face of the solid that the open mesh was made from.
    void beginTopologyFace(UTF8String const& name);
    void writeTopologyTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void writeTopologyFacePlaneGeometry(Point3<double> const& point, Vector3<double> const& normal);
    void writeTopologyFaceCylinderGeometry(double radius, Point3<double> const& pointOnAxis,
                                           Vector3<double> const& axis);
    void endTopologyFace();

    /// An edge of that solid. Further vertices may be written while it is open.
    void beginTopologyEdge(UTF8String const& name);
    void writeTopologyEdgeIndex(std::uint32_t vertex);
    void writeTopologyEdgeLineGeometry(Point3<double> const& point, Vector3<double> const& direction);
    void writeTopologyEdgeCircleGeometry(double radius, Point3<double> const& center,
                                         Vector3<double> const& normal);
    void endTopologyEdge();

private:
    GeometryStore& store_;
    OpenGeometry& open_;
};

} // namespace zantrell::nimbrel::package
