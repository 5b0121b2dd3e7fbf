// A mesh hands out its arrays whole. Nothing has checked its indices: any of them may be out of range.
#pragma once

#include "host/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace QMX {

using IndexSpan = std::span<std::uint32_t const>;

/// A view of one polygon. Its corners run counter-clockwise unless the mesh says otherwise.
struct Polygon {
    /// One for each corner.
    IndexSpan positionIndices;
    /// One for each corner, or empty.
    IndexSpan normalIndices;
    /// `textureStride` for each corner, or empty with a stride of 0.
    IndexSpan textureIndices;
    std::size_t textureStride = 0;

    std::size_t VertexCount() const { return positionIndices.size(); }
    bool HasNormalIndices() const { return !normalIndices.empty(); }
    bool HasTextureIndices() const { return textureStride != 0; }
    std::uint32_t TextureIndexAt(std::size_t corner) const { return textureIndices[corner * textureStride]; }
};

/// A view of all the polygons of a mesh, as flat arrays that run over their corners.
struct PolygonArrays {
    /// As the first normal or texture index of a polygon, or as its style set: it has none.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    /// Polygon i has the corners from `cornerStarts[i]` up to `cornerStarts[i + 1]`. Empty when all are
    /// triangles.
    IndexSpan cornerStarts;
    IndexSpan positionIndices;
    IndexSpan normalIndices;
    IndexSpan textureIndices;
    std::size_t textureStride = 1;
    /// One for each polygon, or empty.
    IndexSpan styleSetIndices;

    std::size_t Count() const
    {
        return cornerStarts.empty() ? positionIndices.size() / 3 : cornerStarts.size() - 1;
    }

    /// A polygon that the arrays do not hold whole, or that lies past the end, has no corners.
    Polygon At(std::size_t index) const
    {
        if (index >= Count())
            return {};
        std::size_t const begin = cornerStarts.empty() ? 3 * index : cornerStarts[index];
        std::size_t const end = cornerStarts.empty() ? begin + 3 : cornerStarts[index + 1];
        if (begin >= end || end > positionIndices.size())
            return {};

        IndexSpan const texture = Slice(textureIndices, begin, end, textureStride);
        return {positionIndices.subspan(begin, end - begin), Slice(normalIndices, begin, end), texture,
                texture.empty() ? 0 : textureStride};
    }

    /// The polygon's index into the mesh's style sets.
    IsValueSpecifiedEnum StyleSetIndexAt(std::size_t polygon, std::uint32_t& styleSet) const
    {
        if (polygon >= styleSetIndices.size() || styleSetIndices[polygon] == kNone)
            return IsValueSpecifiedEnum::NotSpecified;
        styleSet = styleSetIndices[polygon];
        return IsValueSpecifiedEnum::Specified;
    }

private:
    /// The indices of the corners from `begin` to `end`, `stride` for each corner.
    static IndexSpan Slice(IndexSpan indices, std::size_t begin, std::size_t end, std::size_t stride = 1)
    {
        // Divided rather than multiplied, so that no stride can wrap the product around.
        bool const given =
            stride != 0 && begin < end && end <= indices.size() / stride && indices[begin * stride] != kNone;
        return given ? indices.subspan(begin * stride, (end - begin) * stride) : IndexSpan();
    }
};

enum class TextureCoordinateKind { OneDimensional = 1, TwoDimensional = 2, ThreeDimensional = 3 };

struct TextureCoordinateSet {
    std::vector<UV> uvs;
    /// The styles and decal textures that use this set.
    IdSet styleIds;
    TextureCoordinateKind kind = TextureCoordinateKind::TwoDimensional;
};

/// A face of the solid that the mesh was made from. Its id may be empty.
struct FaceSegmentInfo {
    UTF8String id;
    std::optional<std::vector<std::uint32_t>> polygonIndices;
    std::optional<UTF8String> materialId;

    UTF8String const& FaceSegmentId() const { return id; }
    IsValueSpecifiedEnum MaterialId(UTF8String& material) const { return Answer(materialId, material); }
    IsValueSpecifiedEnum FacePolygonIndexSet(IndexSpan& indices) const
    {
        return Answer(polygonIndices, indices);
    }
};

/// An edge of that solid, as a chain of position indices. Its id may be empty.
struct EdgeSegmentInfo {
    UTF8String id;
    std::optional<std::vector<std::uint32_t>> vertexIndices;

    UTF8String const& EdgeSegmentId() const { return id; }
    IsValueSpecifiedEnum EdgeVertexIndexSet(IndexSpan& indices) const
    {
        return Answer(vertexIndices, indices);
    }
};

class IPolygonMesh : public ObjectOfKind<IPolygonMesh, IGeometry, ObjectKind::PolygonMesh> {
public:
    virtual std::span<PolygonVertex const> Positions() const = 0;
    virtual PolygonArrays Polygons() const = 0;

    /// Of any length.
    virtual std::span<Normal const> Normals() const { return {}; }
    virtual std::span<TextureCoordinateSet const> TextureCoordinateSets() const { return {}; }
    /// The lists of style ids that polygons choose from.
    virtual std::span<IdSet const> StyleSets() const { return {}; }
    virtual std::span<FaceSegmentInfo const> FaceSegments() const { return {}; }
    virtual std::span<EdgeSegmentInfo const> EdgeSegments() const { return {}; }

    /// Whether corners run clockwise, seen from the front.
    virtual bool IsClockwise() const { return false; }
    virtual bool IsSingleSided() const { return false; }
};

} // namespace QMX
