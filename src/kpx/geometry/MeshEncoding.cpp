/*
 * Streams one part of a mesh in a fixed order: the sizes, each vertex with its attributes, the
 * triangles, then the topology faces and edges. Vertices take their positions and texture
 * coordinates from the whole mesh's arrays, while triangles count in the part's own vertices. The
 * bounds are known once the stream has ended the mesh.
 */
#include "kpx/geometry/MeshEncoding.h"

#include "kpx/geometry/MeshTopology.h"

#include "host/Assertion.h"
#include "host/NumericConverter.h"

namespace QMX {

using NumericConverter::DoubleToFloat;
using zantrell::nimbrel::package::BoundingBox;
using zantrell::nimbrel::package::GeometryWriterStream;

namespace {

void WriteNormal(Normal const& normal, GeometryWriterStream& stream)
{
    stream.writeVertexNormal(DoubleToFloat(normal.x), DoubleToFloat(normal.y), DoubleToFloat(normal.z));
}

void WriteUVs(MeshArrays const& mesh, std::uint32_t texture, std::span<double const> uvScales,
              GeometryWriterStream& stream)
{
    // The number of a set is also its channel in the stream and its place in uvScales, which needs
    // a factor for each set.
    for (std::uint32_t number = 0; number < mesh.textureSets.size(); ++number) {
        TextureCoordinateSet const& set = mesh.textureSets[number];
        if (set.kind != TextureCoordinateKind::TwoDimensional || texture > set.uvs.size()) {
            AssertionHook();
            continue;
        }
        // Texture numbers start at 1, so 5 reads entry 4, and 0 gives a default coordinate.
        UV const uv = texture == 0 ? UV() : set.uvs[texture - 1];
        double const scale = uvScales[number];
        stream.writeVertexUV(DoubleToFloat(uv.u * scale), DoubleToFloat(uv.v * scale), number);
    }
}

/// A corner without a 3D texture coordinate of its own, such as one whose index only the texture sets know,
/// gets the origin.
void WriteUVW(MeshArrays const& mesh, std::uint32_t texture, GeometryWriterStream& stream)
{
    bool const given = texture != 0 && texture <= mesh.uvws.VertexTextureCount();
    Position const uvw = given ? mesh.uvws.VertexTextureAt(texture - 1) : Position();
    stream.writeVertexUVW(DoubleToFloat(uvw.x), DoubleToFloat(uvw.y), DoubleToFloat(uvw.z), 0);
}

} // namespace

BoundingBox<float> EncodeMeshPart(std::string_view name, MeshArrays const& mesh, KPXMeshBuffers const& part,
                                  std::span<double const> uvScales, bool writeEdges,
                                  GeometryWriterStream& stream)
{
    // A mesh without normals still has them here as soon as there is a triangle, because
    // KPXMeshBuffers computes those that are missing.
    bool const hasNormals = !mesh.normals.empty() || !part.Triangles().empty();
    bool const hasUVs = mesh.HasUVs();
    bool const hasUVWs = mesh.HasUVWs();
    stream.beginMeshDouble(name, part.Vertices().size(), 3 * part.Triangles().size(), hasNormals,
                           hasUVs || hasUVWs, false);

    for (MeshVertex const& vertex : part.Vertices()) {
        Position const& position = mesh.positions[vertex.position];
        stream.writeVertexPosition(position.x, position.y, position.z);
        // A position that no triangle uses may be among the vertices without a normal. It gets a
        // default one, as the stream was told that vertices have normals.
        if (hasNormals)
            WriteNormal(vertex.normal ? *vertex.normal : Normal(), stream);
        if (hasUVs)
            WriteUVs(mesh, vertex.texture, uvScales, stream);
        if (hasUVWs)
            WriteUVW(mesh, vertex.texture, stream);
    }
    for (MeshTriangle const& triangle : part.Triangles())
        stream.writeTriangle(triangle[0], triangle[1], triangle[2]);

    WriteTopologyFaces(mesh, part, stream);
    // Edges name vertices by the index of their position in the mesh. Ask for them only when the
    // part was built with all positions, since otherwise the two numberings can differ.
    if (writeEdges)
        WriteTopologyEdges(mesh, stream);

    BoundingBox<float> bounds;
    stream.endMesh(bounds, true);
    return bounds;
}

} // namespace QMX
