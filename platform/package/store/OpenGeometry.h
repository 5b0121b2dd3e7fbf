#pragma once

#include "package/store/GeometryRecord.h"
#include "package/store/Topology.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zantrell::nimbrel::package {

using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;

/// The geometry between a `begin` call and its `end`. An attribute's array ends at the last vertex that has
/// one.
struct OpenGeometry {
    static constexpr Float4 kNoColor{1, 1, 1, 1};

    std::optional<Primitive> primitive; ///< Nothing while no geometry is open.
    std::string name;
    bool hasNormals = false;
    bool hasColors = false;
    float widthOrSize = 0;

    std::vector<Point3<double>> positions;
    std::vector<Float3> normals;
    std::vector<std::vector<Float2>> uvSets;
    std::vector<std::vector<Float3>> uvwSets;
    std::vector<Float4> colors;
    std::vector<std::uint32_t> indices; ///< Three for a triangle, two for a line.
    Topology topology;

    std::optional<std::uint32_t> polylineEnd;
    std::optional<TopologyElement> face;
    std::optional<TopologyElement> edge;

    /// Forgets everything, but keeps the memory of the large arrays for the next geometry.
    void Clear()
    {
        OpenGeometry empty{
            .positions = std::move(positions), .normals = std::move(normals), .indices = std::move(indices)};
        empty.positions.clear();
        empty.normals.clear();
        empty.indices.clear();
        *this = std::move(empty);
    }
};

} // namespace zantrell::nimbrel::package
