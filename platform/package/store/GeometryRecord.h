// What stays in memory of a geometry once it is on disk, and how it lies there.
#pragma once

#include "package/Types.h"

#include <cstdint>
#include <vector>

namespace zantrell::nimbrel::package {

/// The values are glTF's primitive modes.
enum class Primitive : std::uint8_t { Points = 0, Lines = 1, Triangles = 4 };

/// The values are glTF's component types.
enum class Component { UInt16 = 5123, UInt32 = 5125, Float = 5126 };

/// One array of a geometry in its pack file.
struct Section {
    enum class Kind { Positions, Normals, UVs, UVWs, Colors, Indices };

    Kind kind;
    std::uint32_t set; ///< Of texture coordinates.
    Component component;
    std::uint32_t width; ///< Components in an element.
    std::uint64_t count;
    std::uint64_t offset;
    std::uint64_t bytes;
};

struct GeometryRecord {
    Primitive primitive = Primitive::Triangles;
    bool hasNormals = false;
    bool hasColors = false;
    std::uint8_t uvSets = 0;
    std::uint8_t uvwSets = 0;
    float widthOrSize = 0;         ///< Of lines and of points.
    std::uint32_t vertexCount = 0; ///< 0 when there is nothing to draw; then nothing is on disk.
    std::uint32_t number = 0;      ///< Its place among the geometries on disk.
    std::uint32_t pack = 0;
    std::uint64_t indexCount = 0;
    std::uint64_t offset = 0;
    std::uint64_t topologyBytes = 0;
    Point3<double> origin;
    Point3<float> min; ///< From the origin, as the positions are.
    Point3<float> max;

    /// In the order in which they lie in the pack file, each padded; the topology follows the last.
    std::vector<Section> Sections() const;
    std::uint64_t TopologyOffset() const;
};

/// glTF wants every array to start at a multiple of four bytes.
constexpr std::uint64_t Padded(std::uint64_t bytes)
{
    return (bytes + 3) / 4 * 4;
}

} // namespace zantrell::nimbrel::package
