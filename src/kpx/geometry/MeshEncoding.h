#pragma once

#include "kpx/geometry/MeshBuffers.h"

#include "package/GeometryWriterStream.h"

namespace QMX {

/// Writes one part of a mesh as a mesh of the package, and answers its bounds.
/// `uvScales` has the factor for each of the mesh's texture sets.
zantrell::nimbrel::package::BoundingBox<float>
EncodeMeshPart(std::string_view name, MeshArrays const& mesh, KPXMeshBuffers const& part,
               std::span<double const> uvScales, bool writeEdges,
               zantrell::nimbrel::package::GeometryWriterStream& stream);

} // namespace QMX
