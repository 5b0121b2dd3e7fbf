// Points and directions in a right-handed space.
#pragma once

#include <cmath>
#include <numbers>

namespace QMX {

struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double X() const { return x; }
    constexpr double Y() const { return y; }
    constexpr double Z() const { return z; }

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    /// Some unit vector at a right angle to this one.
    Vector Orthogonal() const;

    friend constexpr bool operator==(Vector const&, Vector const&) = default;
};

struct Position {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr bool operator==(Position const&, Position const&) = default;
};

/// A pair of texture coordinates.
struct UV {
    double u = 0;
    double v = 0;

    friend constexpr bool operator==(UV const&, UV const&) = default;
};

using Normal = Vector;
using PolygonVertex = Position;

/// By x, then y, then z, exactly. NaN has its place in the order, so any value is a safe map key.
bool operator<(Vector const& a, Vector const& b);
bool operator<(Position const& a, Position const& b);

constexpr Vector operator+(Vector const& a, Vector const& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector operator-(Vector const& a)
{
    return {-a.x, -a.y, -a.z};
}
constexpr Vector operator*(Vector const& a, double factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}
constexpr Vector operator*(double factor, Vector const& a)
{
    return a * factor;
}
constexpr Vector operator-(Position const& a, Position const& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Position operator+(Position const& a, Vector const& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Position operator*(Position const& a, double factor)
{
    return {a.x * factor, a.y * factor, a.z * factor};
}

namespace MathUtil {

inline constexpr double kPI = std::numbers::pi;
inline constexpr double kZEROTOLERANCE = 1e-10;
inline constexpr double kLINEARTOLERANCE = 1e-6;
/// In radians.
inline constexpr double kANGULARTOLERANCE = 1e-6;

constexpr double Dot(Vector const& a, Vector const& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector Cross(Vector const& a, Vector const& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The vector at length 1; the zero vector when its length is zero or not finite.
inline Vector Normalize(Vector const& vector)
{
    double const length = vector.Length();
    if (length == 0 || !std::isfinite(length))
        return {};
    return {vector.x / length, vector.y / length, vector.z / length};
}

inline bool IsEqual(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

/// The lengths do not matter, and a zero vector is neither. Opposite vectors count as parallel.
bool IsPerpendicular(Vector const& a, Vector const& b, double tolerance);
bool IsParallel(Vector const& a, Vector const& b, double tolerance);

} // namespace MathUtil
} // namespace QMX
