#include "host/Vectors.h"

#include <compare>

namespace QMX {
namespace {

template <class Triple>
bool Precedes(Triple const& a, Triple const& b)
{
    if (auto const order = std::weak_order(a.x, b.x); std::is_neq(order))
        return std::is_lt(order);
    if (auto const order = std::weak_order(a.y, b.y); std::is_neq(order))
        return std::is_lt(order);
    return std::is_lt(std::weak_order(a.z, b.z));
}

bool HasDirection(Vector const& vector)
{
    return MathUtil::Normalize(vector) != Vector();
}

} // namespace

Vector Vector::Orthogonal() const
{
    Vector const helper = std::abs(y) > std::abs(x) ? Vector{1, 0, 0} : Vector{0, 1, 0};
    Vector const across = MathUtil::Cross(helper, MathUtil::Normalize(*this));
    return HasDirection(across) ? MathUtil::Normalize(across) : Vector{1, 0, 0};
}

bool operator<(Vector const& a, Vector const& b)
{
    return Precedes(a, b);
}

bool operator<(Position const& a, Position const& b)
{
    return Precedes(a, b);
}

bool MathUtil::IsPerpendicular(Vector const& a, Vector const& b, double tolerance)
{
    return HasDirection(a) && HasDirection(b) && std::abs(Dot(Normalize(a), Normalize(b))) <= tolerance;
}

bool MathUtil::IsParallel(Vector const& a, Vector const& b, double tolerance)
{
    return HasDirection(a) && HasDirection(b) && Cross(Normalize(a), Normalize(b)).Length() <= tolerance;
}

} // namespace QMX
