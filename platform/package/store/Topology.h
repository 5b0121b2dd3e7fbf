// The faces and edges of the solid that a mesh was made from.
#pragma once

#include "package/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zantrell::nimbrel::package {

/// The exact surface of a face, or the exact curve of an edge.
struct AnalyticShape {
    char const* type;
    Point3<double> point;
    Vector3<double> direction;
    std::optional<double> radius;
};

struct TopologyElement {
    UTF8String name;
    std::vector<std::uint32_t> vertices; ///< Three for each triangle of a face; in order along an edge.
    std::optional<AnalyticShape> shape;
};

struct Topology {
    std::vector<TopologyElement> faces;
    std::vector<TopologyElement> edges;

    /// Empty when there are neither faces nor edges.
    std::string ToJson() const;
};

} // namespace zantrell::nimbrel::package
