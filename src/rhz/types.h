// The values that the whole drawing package library speaks in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rhz {

using u8 = std::uint8_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;

/// In the logical units of a sheet.
struct point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(point const&) const = default;
};

/// The number of values in a transform, a 4 x 4 matrix that is kept in the order its producer chose.
inline constexpr std::size_t kTransformSize = 16;

/// The number of bytes that end a font definition.
inline constexpr std::size_t kFontBytes = 10;

inline char const* or_empty(char const* text)
{
    return text ? text : "";
}

} // namespace rhz
