/*
 * Writes the faces and edges of a mesh's topology, each with its id, its indices and, where it is
 * known, its shape. Faces come from the part's ordered list of face triangles, so a part writes
 * only the faces that it has triangles of. Edges come from the whole mesh, and go through
 * FirstIndices so that positions with the same coordinates are named by one index. Both must run
 * between the beginning and the end of a mesh in the stream.
 */
#include "kpx/geometry/MeshTopology.h"

#include "host/Assertion.h"

#include <boost/container_hash/hash.hpp>

#include <cmath>
#include <unordered_map>

namespace QMX {

namespace package = zantrell::nimbrel::package;
using namespace KPXConsumerExtensionData;

namespace {

package::Point3<double> ToPackage(Position const& point)
{
    return {point.x, point.y, point.z};
}

package::Vector3<double> ToPackage(Vector const& vector)
{
    return {vector.x, vector.y, vector.z};
}

// A null surface, or one that is neither a plane nor a cylinder, writes nothing: std::get_if
// answers null for both.
void WriteShape(SurfaceGeometry const* surface, package::GeometryWriterStream& stream)
{
    if (auto const* const plane = std::get_if<PlaneGeometry>(surface))
        stream.writeTopologyFacePlaneGeometry(ToPackage(plane->PointOnPlane()), ToPackage(plane->Normal()));
    else if (auto const* const cylinder = std::get_if<CylinderGeometry>(surface))
        stream.writeTopologyFaceCylinderGeometry(cylinder->Radius(), ToPackage(cylinder->PointOnAxis()),
                                                 ToPackage(cylinder->Axis()));
}

// As with surfaces, a missing curve or one of another shape leaves the edge with its indices
// alone.
void WriteShape(CurveGeometry const* curve, package::GeometryWriterStream& stream)
{
    if (auto const* const line = std::get_if<LineGeometry>(curve))
        stream.writeTopologyEdgeLineGeometry(ToPackage(line->PointOnLine()), ToPackage(line->Direction()));
    else if (auto const* const circle = std::get_if<CircleGeometry>(curve))
        stream.writeTopologyEdgeCircleGeometry(circle->Radius(), ToPackage(circle->Center()),
                                               ToPackage(circle->Normal()));
}

/// For the positions on a mesh's edges, the first index that has the same coordinates.
class FirstIndices {
public:
    // The first pass enters only positions that edges use, which keeps the map small. The second
    // goes over all positions, because the first equal one may lie on no edge: if 2 and 5 coincide
    // and an edge lists 5, the entry starts as 5 and drops to 2.
    explicit FirstIndices(MeshArrays const& mesh) : positions_(mesh.positions)
    {
        for (EdgeSegmentInfo const& edge : mesh.edges) {
            for (std::uint32_t const index :
                 Ask(edge, &EdgeSegmentInfo::EdgeVertexIndexSet).value_or(IndexSpan())) {
                if (index < positions_.size() && IsComparable(positions_[index]))
                    first_.try_emplace(positions_[index], index);
            }
        }
        for (std::uint32_t index = 0; index < positions_.size(); ++index) {
            if (auto const found = first_.find(positions_[index]); found != first_.end())
                found->second = std::min(found->second, index);
        }
    }

    // The index must be in range, which the caller checks. A position with a NaN is not in the map
    // and answers with its own index.
    std::uint32_t Of(std::uint32_t index) const
    {
        auto const found = first_.find(positions_[index]);
        return found != first_.end() ? found->second : index;
    }

private:
    struct Hash {
        std::size_t operator()(Position const& p) const
        {
            return boost::hash_value(std::array{p.x, p.y, p.z});
        }
    };

    /// NaN equals nothing, so each such key would lengthen one bucket.
    static bool IsComparable(Position const& p)
    {
        return !std::isnan(p.x) && !std::isnan(p.y) && !std::isnan(p.z);
    }

    // Borrowed from the mesh, which has to outlive this object.
    std::span<PolygonVertex const> positions_;
    std::unordered_map<Position, std::uint32_t, Hash> first_;
};

} // namespace

void WriteTopologyFaces(MeshArrays const& mesh, KPXMeshBuffers const& part,
                        package::GeometryWriterStream& stream)
{
    std::span<FaceTriangle const> const entries = part.FaceTriangles();
    // The loop has no step of its own, as the inner loop moves the entry on. It takes at least one
    // entry each time, since the face was read from that same entry.
    for (auto entry = entries.begin(); entry != entries.end();) {
        std::uint32_t const face = entry->face;
        UTF8String const& id = mesh.faces[face].FaceSegmentId();
        // A face without an id is named by its number in the mesh, such as "3", so the name is the
        // same in each part.
        stream.beginTopologyFace(id.IsEmpty() ? std::to_string(face) : id.Str());
        for (; entry != entries.end() && entry->face == face; ++entry) {
            MeshTriangle const& triangle = part.Triangles()[entry->triangle];
            stream.writeTopologyTriangle(triangle[0], triangle[1], triangle[2]);
        }
        WriteShape(mesh.topology.MeshSegmentGeometryAt(face), stream);
        stream.endTopologyFace();
    }
}

void WriteTopologyEdges(MeshArrays const& mesh, package::GeometryWriterStream& stream)
{
    if (mesh.edges.empty())
        return;

    FirstIndices const firstIndices(mesh);
    for (std::size_t edge = 0; edge < mesh.edges.size(); ++edge) {
        std::optional<IndexSpan> const indices = Ask(mesh.edges[edge], &EdgeSegmentInfo::EdgeVertexIndexSet);
        // An edge without an index set is left out, but the counter still moves on, so the shapes
        // looked up by it stay with their edges.
        if (!indices)
            continue;
        stream.beginTopologyEdge(mesh.edges[edge].EdgeSegmentId().View());
        for (std::uint32_t const index : *indices) {
            // The range check also guards FirstIndices::Of, which does not check. The written
            // index counts positions of the mesh, and fits the vertices only because a part built
            // with all positions begins with them in order.
            if (index < mesh.positions.size())
                stream.writeTopologyEdgeIndex(firstIndices.Of(index));
            else
                AssertionHook();
        }
        WriteShape(mesh.topology.EdgeSegmentGeometryAt(edge), stream);
        stream.endTopologyEdge();
    }
}

} // namespace QMX
