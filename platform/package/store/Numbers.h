#pragma once

#include <algorithm>
#include <cmath>

namespace zantrell::nimbrel::package {

/// Viewers compute in floats, so a number near the end of their range is as useless as one that is not
/// finite.
inline bool IsUsable(double number)
{
    return std::abs(number) <= 1e30;
}

template <class Number>
Number UsableOr(Number number, Number fallback)
{
    return IsUsable(number) ? number : fallback;
}

/// Brings a colour component or the like into the range from 0 to 1.
inline float Fraction(float number)
{
    return std::isnan(number) ? 0 : std::clamp(number, 0.0F, 1.0F);
}

} // namespace zantrell::nimbrel::package
