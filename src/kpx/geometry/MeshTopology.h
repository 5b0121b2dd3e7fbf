// The faces and edges of the solid that a mesh was made from, written into the mesh that the stream has open.
#pragma once

#include "kpx/geometry/MeshBuffers.h"

#include "package/GeometryWriterStream.h"

namespace QMX {

/// The faces that have triangles in this part. One without an id is named by its number.
void WriteTopologyFaces(MeshArrays const& mesh, KPXMeshBuffers const& part,
                        zantrell::nimbrel::package::GeometryWriterStream& stream);

/// For a part that has all the mesh's positions. Where several are equal, an edge runs through the first.
void WriteTopologyEdges(MeshArrays const& mesh, zantrell::nimbrel::package::GeometryWriterStream& stream);

} // namespace QMX
