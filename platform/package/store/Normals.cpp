/*
 * Turns normals into unit vectors and derives a replacement for those without a usable direction.
 * The replacement is the normalized sum of the area vectors of the triangles at the vertex; the
 * sums for the whole geometry are built when the first such normal turns up. They depend on
 * positions and indices alone, so normals already mended do not affect them.
 */
#include "package/store/Normals.h"

#include <cmath>

namespace zantrell::nimbrel::package {

namespace {

constexpr double kUnitTolerance = 1e-5;
constexpr Float3 kAnyDirection{0, 0, 1};

std::optional<Float3> Normalized(Vector3<double> const& v)
{
    double const squared = v.x * v.x + v.y * v.y + v.z * v.z;
    // Turns away squares that are zero, subnormal, infinite or NaN, as dividing by their root
    // would give no dependable direction.
    if (!std::isnormal(squared))
        return std::nullopt;
    // A squared length within the tolerance of 1 divides by 1, so such a normal keeps its exact
    // floats.
    double const length = std::abs(squared - 1) < kUnitTolerance ? 1 : std::sqrt(squared);
    return Float3{static_cast<float>(v.x / length), static_cast<float>(v.y / length),
                  static_cast<float>(v.z / length)};
}

// The cross product of two edges, twice as long as the triangle's area: corners (0,0,0), (2,0,0)
// and (0,2,0) give (0,0,4). Large triangles thus weigh more in a sum.
Vector3<double> AreaVector(Point3<double> const& a, Point3<double> const& b, Point3<double> const& c)
{
    Vector3<double> const u{b.x - a.x, b.y - a.y, b.z - a.z};
    Vector3<double> const v{c.x - a.x, c.y - a.y, c.z - a.z};
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

std::vector<Vector3<double>> AreaAroundEachVertex(OpenGeometry const& geometry)
{
    std::vector<Vector3<double>> sums(geometry.positions.size());
    // Lines have no area; their zero sums make `MendNormals` fall back to `kAnyDirection`.
    if (geometry.primitive != Primitive::Triangles)
        return sums;

    for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
        std::uint32_t const* const corners = &geometry.indices[first];
        Vector3<double> const area = AreaVector(
            geometry.positions[corners[0]], geometry.positions[corners[1]], geometry.positions[corners[2]]);
        for (int corner = 0; corner < 3; ++corner) {
            Vector3<double>& sum = sums[corners[corner]];
            sum = {sum.x + area.x, sum.y + area.y, sum.z + area.z};
        }
    }
    return sums;
}

} // namespace

void MendNormals(OpenGeometry& geometry)
{
    std::vector<Vector3<double>> areas;
    for (std::size_t vertex = 0; vertex < geometry.normals.size(); ++vertex) {
        Float3& normal = geometry.normals[vertex];
        if (std::optional<Float3> const unit = Normalized({normal[0], normal[1], normal[2]})) {
            normal = *unit;
            continue;
        }
        if (areas.empty())
            areas = AreaAroundEachVertex(geometry);
        normal = Normalized(areas[vertex]).value_or(kAnyDirection);
    }
}

} // namespace zantrell::nimbrel::package
