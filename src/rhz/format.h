// The codes of the drawing stream, which docs/formats.md describes. Viewers rely on every number here.
#pragma once

#include "rhz/types.h"

#include <bit>

namespace rhz {

static_assert(std::endian::native == std::endian::little,
              "Values go to and from the stream as they lie in memory.");

inline constexpr std::size_t kHeaderSize = 8;

/// The form of an item's value.
enum class item_type : u32 {
    object = 0,
    empty = 1,
    byte = 2,
    int32 = 3,
    float32 = 4,
    float64 = 5,
    varint = 6,
    point = 7,
    byte_array = 32,
    int32_array = 33,
    float32_array = 34,
    float64_array = 35,
    varint_array = 36,
    point_array = 37,
    ellipse_arc = 38,
    circle = 39,
    circular_arc = 40,
    string = 63,
};

/// What an item means.
enum class item_id : u32 {
    member = 0,
    fill = 1,
    fill_off = 2,
    clip_off = 3,
    layer = 4,
    link = 5,
    line_weight = 6,
    miter_angle = 7,
    miter_length = 8,
    line_pattern = 9,
    color = 11,
    db_id = 13, ///< Of kind 0. The kind is added to this.
    db_id_kind_1 = 14,
    font = 16,
    line_caps = 34,
    line_join = 35,
    line_pattern_definition = 36,
    arc = 43,
    polyline = 44,
    dot = 48,
};

/// Stands in the place of the id in an item of type `object`.
enum class object_kind : u32 {
    clip = 33,
    font = 37,
    viewport = 38,
    canvas = 42,
    raster = 45,
    text = 46,
    polytriangle = 47,
    end = 63, ///< Ends the innermost open object.
};

} // namespace rhz
