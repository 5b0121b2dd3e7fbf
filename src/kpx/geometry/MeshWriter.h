#pragma once

#include "kpx/geometry/MeshBuffers.h"

#include "package/GeometryWriterStream.h"

namespace QMX {

class BodyMap;
struct ConsumerContext;
class MaterialLibrary;
struct WrittenMaterial;

/// Writes a mesh as one geometry for each of its materials. The part with the most polygons gets the edges.
class MeshWriter {
public:
    MeshWriter(ConsumerContext const& context, zantrell::nimbrel::package::GeometryWriterStream& stream,
               MaterialLibrary& materials, BodyMap& bodies)
        : context_(context), stream_(stream), materials_(materials), bodies_(bodies)
    {}

    void Write(IPolygonMesh const& mesh);

private:
    struct Part {
        UTF8String name;
        KPXMaterialGroup const& group;
        /// Null for the whole mesh.
        PolygonList const* polygons = nullptr;
        bool writeEdges = true;
    };

    KPXGeometryRecord ProcessPolygonMesh(IPolygonMesh const& mesh, Part part);
    WrittenMaterial WriteMaterial(IPolygonMesh const& mesh, KPXMaterialGroup const& group);
    KPXBodyRecord DescribeMesh(IPolygonMesh const& mesh, std::string_view name) const;
    bool IsSingleSided(IPolygonMesh const& mesh) const;

    void SetUVScales(IPolygonMesh const& mesh);
    /// The texture sets whose first style has a ready-made material.
    std::vector<std::uint32_t> TrobelStyledChannels(IPolygonMesh const& mesh) const;

    ConsumerContext const& context_;
    zantrell::nimbrel::package::GeometryWriterStream& stream_;
    MaterialLibrary& materials_;
    BodyMap& bodies_;

    MeshArrays arrays_;
    KPXMeshBuffers buffers_;
    std::vector<double> uvScales_;
};

} // namespace QMX
