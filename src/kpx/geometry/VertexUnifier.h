#pragma once

#include "kpx/geometry/MeshArrays.h"

#include <map>
#include <tuple>

namespace QMX {

/// A corner of a polygon, and the vertex that it becomes.
struct MeshVertex {
    /// Finite, and borrowed for as long as the part is built and written. Null while no corner uses the
    /// vertex.
    Normal const* normal = nullptr;
    /// An index into the mesh's positions.
    std::uint32_t position = 0;
    /// The mesh's texture index plus 1; 0 for none.
    std::uint32_t texture = 0;
};

/// The host indexes positions, normals and texture coordinates separately, while a package has one index for
/// all of them. This finds the vertex for each corner, and adds a vertex where none of its position fits.
class VertexUnifier {
public:
    /// Both begin a mesh part with a vertex for each of these positions, which ascend, or for all of them.
    void Start(MeshArrays const& mesh, IndexSpan positions);
    void StartWithAllPositions(MeshArrays const& mesh);

    /// The corner's position must be one of those. Corners share a vertex when their normals are equal, and
    /// so are their coordinates in the first texture set or, with 3D coordinates, their texture indices.
    std::uint32_t UnifyVertex(MeshVertex corner)
    {
        // Inline for the corners of a smooth mesh, which nearly all take their position's first vertex.
        std::uint32_t const first = firstUse_[corner.position];
        MeshVertex& vertex = vertices_[first];
        if (!vertex.normal) {
            vertex.normal = corner.normal;
            vertex.texture = corner.texture;
        } else if (vertex.normal != corner.normal || vertex.texture != corner.texture) {
            return UnifyAmongUses(corner);
        }
        return first;
    }

    std::span<MeshVertex const> Vertices() const { return vertices_; }

private:
    /// u, v, and the texture index where they do not tell corners apart. Never holds NaN.
    using TextureKey = std::tuple<double, double, std::uint32_t>;
    using VertexKey = std::tuple<std::uint32_t, double, double, double, TextureKey>;

    void Reset(MeshArrays const& mesh);
    std::uint32_t AddVertex(MeshVertex const& vertex);
    std::uint32_t Reuse(std::uint32_t vertex, MeshVertex const& corner);
    std::uint32_t UnifyAmongUses(MeshVertex corner);
    std::uint32_t UnifyCrowded(MeshVertex const& corner);
    bool Fits(MeshVertex const& vertex, MeshVertex const& corner) const;
    TextureKey KeyOf(std::uint32_t texture) const;

    std::span<UV const> comparedUVs_;
    bool comparesTextureIndices_ = false;

    std::vector<MeshVertex> vertices_;
    /// The uses of a position are a chain of vertices: its first, by position, and each one's next.
    std::vector<std::uint32_t> firstUse_;
    std::vector<std::uint32_t> nextUse_;
    /// The vertices for which their position's chain had no room, as at the tip of a cone.
    std::map<VertexKey, std::uint32_t> crowded_;
};

} // namespace QMX
