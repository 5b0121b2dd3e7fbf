/*
 * Finds or adds the vertex for a polygon corner by walking the chain of vertices that share its
 * position. One of the two start methods must run before the corners of each part, since it sets
 * the chain heads from which the walk begins. When a chain is full, an ordered map takes over for
 * that position's further vertices.
 */
#include "kpx/geometry/VertexUnifier.h"

#include <cmath>

namespace QMX {

namespace {

/// In place of a next use.
constexpr std::uint32_t kLastUse = std::numeric_limits<std::uint32_t>::max();
// A chain holds at most this many vertices. The 17th distinct corner of a position goes to the
// map.
constexpr int kLongestChain = 16;

} // namespace

void VertexUnifier::Start(MeshArrays const& mesh, IndexSpan positions)
{
    Reset(mesh);
    // Positions 4 and 9 become vertices 0 and 1. Their normals stay null until a corner claims
    // them.
    for (std::uint32_t const position : positions)
        firstUse_[position] = AddVertex({.position = position});
}

void VertexUnifier::StartWithAllPositions(MeshArrays const& mesh)
{
    Reset(mesh);
    vertices_.resize(mesh.positions.size());
    nextUse_.resize(mesh.positions.size(), kLastUse);
    // Here a vertex has the same number as its position, and added vertices are numbered after the
    // last position.
    for (std::uint32_t position = 0; position < mesh.positions.size(); ++position)
        firstUse_[position] = vertices_[position].position = position;
}

std::uint32_t VertexUnifier::UnifyAmongUses(MeshVertex corner)
{
    std::uint32_t vertex = firstUse_[corner.position];
    for (int length = 1; !Fits(vertices_[vertex], corner); ++length) {
        if (length == kLongestChain)
            return UnifyCrowded(corner);
        if (nextUse_[vertex] == kLastUse) {
            std::uint32_t const added = AddVertex(corner);
            nextUse_[vertex] = added;
            return added;
        }
        vertex = nextUse_[vertex];
    }
    return Reuse(vertex, corner);
}

void VertexUnifier::Reset(MeshArrays const& mesh)
{
    comparedUVs_ = mesh.textureSets.empty() ? std::span<UV const>() : mesh.textureSets[0].uvs;
    comparesTextureIndices_ = mesh.HasUVWs();
    vertices_.clear();
    nextUse_.clear();
    crowded_.clear();
    // Not cleared: a part reads only the entries that it has set, and so costs by its own size.
    firstUse_.resize(mesh.positions.size());
}

std::uint32_t VertexUnifier::AddVertex(MeshVertex const& vertex)
{
    vertices_.push_back(vertex);
    nextUse_.push_back(kLastUse);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

std::uint32_t VertexUnifier::Reuse(std::uint32_t vertex, MeshVertex const& corner)
{
    // A corner without a texture has the same key as coordinates 0, 0, so it may share that
    // vertex. It must not wipe out the real index there.
    if (corner.texture != 0)
        vertices_[vertex].texture = corner.texture;
    return vertex;
}

std::uint32_t VertexUnifier::UnifyCrowded(MeshVertex const& corner)
{
    VertexKey const key{corner.position, corner.normal->x, corner.normal->y, corner.normal->z,
                        KeyOf(corner.texture)};
    auto const [entry, isNew] = crowded_.try_emplace(key);
    if (isNew)
        entry->second = AddVertex(corner);
    return Reuse(entry->second, corner);
}

bool VertexUnifier::Fits(MeshVertex const& vertex, MeshVertex const& corner) const
{
    // Both normals must be set. The chain's first vertex has one by now, because UnifyVertex fills
    // an unused one itself.
    return *vertex.normal == *corner.normal &&
           (vertex.texture == corner.texture || KeyOf(vertex.texture) == KeyOf(corner.texture));
}

VertexUnifier::TextureKey VertexUnifier::KeyOf(std::uint32_t texture) const
{
    TextureKey const byIndex{0, 0, texture};
    if (comparesTextureIndices_ || texture == 0)
        return byIndex;
    if (comparedUVs_.empty())
        return {};
    // Texture 1 reads entry 0, so with five entries 5 is the last valid number and 6 is compared
    // by its index.
    if (texture > comparedUVs_.size())
        return byIndex;

    UV const& uv = comparedUVs_[texture - 1];
    // NaN equals nothing, not even itself, and would break the ordering of the map.
    return std::isnan(uv.u) || std::isnan(uv.v) ? byIndex : TextureKey{uv.u, uv.v, 0};
}

} // namespace QMX
