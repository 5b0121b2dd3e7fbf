// Narrowing conversions that are defined for every input: integers saturate, and NaN gives 0.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace QMX::NumericConverter {
namespace detail {

template <class Integer>
Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    return std::isnan(value) ? 0
                             : static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

template <class Integer>
constexpr Integer Saturate(std::size_t size)
{
    return static_cast<Integer>(std::min<std::size_t>(size, std::numeric_limits<Integer>::max()));
}

} // namespace detail

/// A number beyond the range of float becomes infinite.
constexpr float DoubleToFloat(double value)
{
    return static_cast<float>(value);
}

/// Rounds to the nearest integer. The host's unsigned long has 32 bits.
inline std::uint32_t DoubleToULong(double value)
{
    return detail::Truncate<std::uint32_t>(std::round(value));
}

/// These two round toward zero.
inline std::int32_t DoubleToInt(double value)
{
    return detail::Truncate<std::int32_t>(value);
}
inline std::uint8_t FloatToUChar(float value)
{
    return detail::Truncate<std::uint8_t>(value);
}

constexpr std::int32_t SizeToInt(std::size_t size)
{
    return detail::Saturate<std::int32_t>(size);
}
constexpr std::uint32_t SizeToUInt32(std::size_t size)
{
    return detail::Saturate<std::uint32_t>(size);
}

constexpr double IntToDouble(std::int32_t value)
{
    return value;
}
constexpr double UIntToDouble(std::uint32_t value)
{
    return value;
}

} // namespace QMX::NumericConverter
