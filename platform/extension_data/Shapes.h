// What a mesh or a curve knows beyond its vertices.
#pragma once

#include "extension_data/Reading.h"

#include <variant>

namespace QMX::KPXConsumerExtensionData {

/// 3D texture coordinates, which the polygons' texture indices choose from.
struct TextureVertex3DSet {
    static constexpr std::string_view kTypeId = "1FC01ED1-773F-435C-8E2B-A3B08FC3E078";

    /// u, v and w as x, y and z.
    std::vector<Position> vertices;

    std::size_t VertexTextureCount() const { return vertices.size(); }
    /// Zero past the end.
    Position VertexTextureAt(std::size_t index) const
    {
        return index < vertices.size() ? vertices[index] : Position();
    }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

struct PlaneGeometry {
    Position point;
    Vector normal{0, 0, 1};

    Position const& PointOnPlane() const { return point; }
    Vector const& Normal() const { return normal; }
};

struct CylinderGeometry {
    double radius = 0;
    Position point;
    Vector axis{0, 0, 1};

    double Radius() const { return radius; }
    Position const& PointOnAxis() const { return point; }
    Vector const& Axis() const { return axis; }
};

/// Runs from its point to the point plus the direction.
struct LineGeometry {
    Position point;
    Vector direction{1, 0, 0};

    Position const& PointOnLine() const { return point; }
    Vector const& Direction() const { return direction; }
};

/// A part of a circle: radians from the reference axis, counter-clockwise about the circle's normal.
struct CircularArc {
    Vector referenceAxis{1, 0, 0};
    double startAngle = 0;
    double endAngle = 0;
};

struct CircleGeometry {
    double radius = 0;
    Position center;
    Vector normal{0, 0, 1};
    /// None for the whole circle.
    std::optional<CircularArc> arc;

    double Radius() const { return radius; }
    Position const& Center() const { return center; }
    Vector const& Normal() const { return normal; }
};

/// `std::monostate` is a shape of any other kind.
using SurfaceGeometry = std::variant<std::monostate, PlaneGeometry, CylinderGeometry>;
using CurveGeometry = std::variant<std::monostate, LineGeometry, CircleGeometry>;

/// The exact shapes of the faces and edges of a mesh, or of the pieces of a curve.
struct TopologyGeometry {
    static constexpr std::string_view kTypeId = "14316021-5261-4CE9-8F94-26DD618EC356";

    std::vector<SurfaceGeometry> faces;
    std::vector<CurveGeometry> edges;
    Matrix3d transform;

    /// Null past the end, which `std::get_if` accepts.
    SurfaceGeometry const* MeshSegmentGeometryAt(std::size_t index) const
    {
        return detail::ItemAt(faces, index);
    }
    CurveGeometry const* EdgeSegmentGeometryAt(std::size_t index) const
    {
        return detail::ItemAt(edges, index);
    }
    std::size_t EdgeSegmentGeometryCount() const { return edges.size(); }
    /// Places these shapes in the body's parent, as the body's own transform places its vertices.
    Matrix3d const& Transform() const { return transform; }

    bool ParseFromString(std::string_view text);
    UTF8String ToString() const;
};

} // namespace QMX::KPXConsumerExtensionData
