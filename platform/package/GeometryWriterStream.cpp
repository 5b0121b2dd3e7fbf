/*
 * Turns a stream of begin, write and end calls into one `OpenGeometry`, which is obtained from the
 * store by reference and used again for each geometry. A begin call clears it and notes the
 * primitive, the vertex calls then add positions and the attributes that go with them, and an end
 * call asks the store to finish, naming the primitive it expects. Faces and edges are gathered in
 * `face` and `edge`, and join the topology only when they are ended.
 */
#include "package/GeometryWriterStream.h"

#include "package/store/GeometryStore.h"

#include <algorithm>
#include <limits>

namespace zantrell::nimbrel::package {

namespace {

/// A wrong hint must not exhaust the memory.
constexpr std::size_t kLargestHint = std::size_t{1} << 22;
// The largest count that the record's `uvSets` field can hold. The same limit is applied to the
// three-component sets.
constexpr std::uint32_t kMostSets = std::numeric_limits<decltype(GeometryRecord::uvSets)>::max();

// Callers set the normal and colour flags and the width after this call, because the record is
// cleared here.
void Begin(OpenGeometry& open, Primitive primitive, UTF8String const& name, std::size_t vertexCount,
           std::size_t indexCount)
{
    open.Clear();
    open.primitive = primitive;
    open.name = name.str();
    // A hint only reserves room: for 10 million vertices 4194304 places are reserved, and the
    // vector grows from there.
    open.positions.reserve(std::min(vertexCount, kLargestHint));
    open.indices.reserve(std::min(indexCount, kLargestHint));
}

// Makes `value` the entry of the vertex started last, so that entry i belongs to vertex i. With 5
// positions and 2 values, the list grows to 5: entries 2 and 3 become `skipped` and entry 4 the
// value. A second value for the same vertex replaces the first, and one that comes before the
// first vertex is dropped. Vertices after the last value get no entry, so the list may end up
// shorter than the positions.
template <class Value>
void SetOnLastVertex(OpenGeometry const& open, std::vector<Value>& values, Value const& value,
                     Value const& skipped = {})
{
    if (values.size() + 1 == open.positions.size()) {
        values.push_back(value);
    } else if (!open.positions.empty()) {
        values.resize(open.positions.size(), skipped);
        values.back() = value;
    }
}

template <class Value>
void SetInSet(OpenGeometry const& open, std::vector<std::vector<Value>>& sets, std::uint32_t set,
              Value const& value)
{
    // The limit itself is refused too, since the number of sets is one more than the highest set
    // number.
    if (set >= kMostSets)
        return;
    // Sets that are passed over exist but stay empty: if only set 0 exists, writing to set 3 makes
    // four sets, with 1 and 2 empty.
    if (set >= sets.size())
        sets.resize(set + 1);
    SetOnLastVertex(open, sets[set], value);
}

void SetShape(std::optional<TopologyElement>& element, AnalyticShape const& shape)
{
    if (element)
        element->shape = shape;
}

void EndElement(std::optional<TopologyElement>& element, std::vector<TopologyElement>& ended)
{
    // Moving the element out leaves the optional filled, so without the reset below a second end
    // call would append a hollow element.
    if (element)
        ended.push_back(std::move(*element));
    element.reset();
}

} // namespace

// Both are held by reference, so the store must outlive this stream.
GeometryWriterStream::GeometryWriterStream(GeometryStore& store) : store_(store), open_(store.Open()) {}

void GeometryWriterStream::setMaxPackFileSize(std::uint64_t bytes)
{
    store_.Packs().SetFullSize(bytes);
}

// The texture coordinate flag is not needed, as a set comes into being when its first coordinate
// is written.
void GeometryWriterStream::beginMeshDouble(UTF8String const& name, std::size_t vertexCount,
                                           std::size_t indexCount, bool hasNormals,
                                           bool /*hasTextureCoordinates*/, bool hasColors)
{
    Begin(open_, Primitive::Triangles, name, vertexCount, indexCount);
    open_.hasNormals = hasNormals;
    open_.hasColors = hasColors;
}

void GeometryWriterStream::writeTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // Triangles and line segments share `indices`, so a triangle written into open lines would be
    // taken for line ends.
    if (open_.primitive != Primitive::Triangles)
        return;
    open_.indices.push_back(a);
    open_.indices.push_back(b);
    open_.indices.push_back(c);
}

bool GeometryWriterStream::endMesh(BoundingBox<float>& box, bool keepTopology)
{
    // The faces and edges have been collected by now whether they are wanted or not, so they are
    // dropped before the store sees them.
    if (!keepTopology)
        open_.topology = {};
    return store_.End(Primitive::Triangles, box);
}

void GeometryWriterStream::beginLinesDouble(UTF8String const& name, std::size_t vertexCount,
                                            std::size_t indexCount, bool hasColors, float lineWidth)
{
    Begin(open_, Primitive::Lines, name, vertexCount, indexCount);
    open_.hasColors = hasColors;
    open_.widthOrSize = lineWidth;
}

void GeometryWriterStream::beginPolyline()
{
    open_.polylineEnd.reset();
}

void GeometryWriterStream::writePolylineIndex(std::uint32_t vertex)
{
    // A polyline is stored as separate segments: vertices 4, 5, 6 become the pairs 4 5 and 5 6.
    // The first vertex is only remembered, so a polyline of one vertex adds nothing.
    if (open_.primitive == Primitive::Lines && open_.polylineEnd) {
        open_.indices.push_back(*open_.polylineEnd);
        open_.indices.push_back(vertex);
    }
    open_.polylineEnd = vertex;
}

void GeometryWriterStream::endPolyline()
{
    // Forgetting the last vertex keeps the next polyline from being joined to this one.
    open_.polylineEnd.reset();
}

bool GeometryWriterStream::endLines(BoundingBox<float>& box)
{
    return store_.End(Primitive::Lines, box);
}

void GeometryWriterStream::beginPointsDouble(UTF8String const& name, std::size_t vertexCount,
                                             std::size_t /*indexCount*/, bool hasColors, float pointSize)
{
    // No room is reserved for indices, since neither of the index writers adds to them while
    // points are open.
    Begin(open_, Primitive::Points, name, vertexCount, 0);
    open_.hasColors = hasColors;
    open_.widthOrSize = pointSize;
}

bool GeometryWriterStream::endPoints(BoundingBox<float>& box)
{
    return store_.End(Primitive::Points, box);
}

void GeometryWriterStream::writeVertexPosition(double x, double y, double z)
{
    // A position that is not finite is still stored, because leaving it out here would shift the
    // numbers of all later vertices.
    open_.positions.push_back({x, y, z});
}

void GeometryWriterStream::writeVertexNormal(float x, float y, float z)
{
    SetOnLastVertex(open_, open_.normals, {x, y, z});
}

void GeometryWriterStream::writeVertexUV(float u, float v, std::uint32_t set)
{
    SetInSet(open_, open_.uvSets, set, {u, v});
}

void GeometryWriterStream::writeVertexUVW(float u, float v, float w, std::uint32_t set)
{
    SetInSet(open_, open_.uvwSets, set, {u, v, w});
}

void GeometryWriterStream::writeVertexColor(float r, float g, float b, float a)
{
    // Vertices passed over get `kNoColor`, where a skipped normal or texture coordinate gets a
    // value-initialised entry.
    SetOnLastVertex(open_, open_.colors, {r, g, b, a}, OpenGeometry::kNoColor);
}

void GeometryWriterStream::beginTopologyFace(UTF8String const& name)
{
    // Replaces a face that is still open, which is then lost. An open edge is not touched.
    open_.face = TopologyElement{.name = name};
}

void GeometryWriterStream::writeTopologyTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The corners are stored flat, three to a triangle, and refer to the mesh's vertices. They do
    // not go into `indices`, so the same triangle must also be given to `writeTriangle` to be part
    // of the mesh.
    if (open_.face)
        open_.face->vertices.insert(open_.face->vertices.end(), {a, b, c});
}

void GeometryWriterStream::writeTopologyFacePlaneGeometry(Point3<double> const& point,
                                                          Vector3<double> const& normal)
{
    SetShape(open_.face, {"plane", point, normal});
}

void GeometryWriterStream::writeTopologyFaceCylinderGeometry(double radius, Point3<double> const& pointOnAxis,
                                                             Vector3<double> const& axis)
{
    SetShape(open_.face, {"cylinder", pointOnAxis, axis, radius});
}

void GeometryWriterStream::endTopologyFace()
{
    EndElement(open_.face, open_.topology.faces);
}

void GeometryWriterStream::beginTopologyEdge(UTF8String const& name)
{
    open_.edge = TopologyElement{.name = name};
}

void GeometryWriterStream::writeTopologyEdgeIndex(std::uint32_t vertex)
{
    if (open_.edge)
        open_.edge->vertices.push_back(vertex);
}

void GeometryWriterStream::writeTopologyEdgeLineGeometry(Point3<double> const& point,
                                                         Vector3<double> const& direction)
{
    SetShape(open_.edge, {"line", point, direction});
}

void GeometryWriterStream::writeTopologyEdgeCircleGeometry(double radius, Point3<double> const& center,
                                                           Vector3<double> const& normal)
{
    SetShape(open_.edge, {"circle", center, normal, radius});
}

void GeometryWriterStream::endTopologyEdge()
{
    EndElement(open_.edge, open_.topology.edges);
}

} // namespace zantrell::nimbrel::package
