// The operations of geom_writer that depend on what the stream has said before.

#include "rhz/geom_writer.h"

#include <cstring>
#include <span>
#include <utility>

namespace rhz {
namespace {

/// Stores and counts a value that differs from the current one, and answers whether it did.
template <class Value>
bool change(Value& current, Value value, u32& counter)
{
    // This is plain `==`, so a NaN differs even from itself and is written each time, while 0.0
    // and -0.0 count as the same.
    if (current == value)
        return false;

    current = value;
    ++counter;
    return true;
}

/// Ids count up from 1. Answers the key's id, and whether the key is new.
template <class Table>
std::pair<u32, bool> find_or_add(Table& ids, typename Table::key_type key)
{
    // The size is taken before the insertion, so the first key gets 1 and the third gets 3, and 0
    // stays free. A known key keeps the id it has.
    auto const [entry, added] = ids.try_emplace(std::move(key), static_cast<u32>(ids.size() + 1));
    return {entry->second, added};
}

bool is_current_viewport(geom_state const& state, char const* units, std::span<double const> transform)
{
    // The numbers are compared byte by byte, unlike in `change`: a NaN equals the same NaN, and
    // 0.0 differs from -0.0. The stored transform starts empty, so the first viewport is written
    // even if its units are empty.
    return state.viewport_units == units &&
           std::ranges::equal(std::as_bytes(std::span(state.viewport_transform)), std::as_bytes(transform));
}

bool is_current_clip(geom_state const& state, std::span<u32 const> contour_counts,
                     std::span<point const> points)
{
    if (contour_counts.size() != state.clip_contour_counts.size() ||
        points.size() != state.clip_points.size())
        return false;
    // The sizes agree by now, so a list that is empty here is empty in the state too. Turning
    // clipping off before any clip was set therefore writes nothing.
    if (contour_counts.empty() || points.empty())
        return true;
    return std::ranges::equal(contour_counts, state.clip_contour_counts) &&
           std::ranges::equal(points, state.clip_points);
}

} // namespace

void geom_writer::set_fill(u32 const& color)
{
    if (!change(state_.fill, color, metrics_.fills))
        return;

    // The reader turns `fill_off` back into `set_fill(0)`.
    if (color == 0)
        write_void(item_id::fill_off);
    else
        write_int32(color, item_id::fill);
}

void geom_writer::set_color(u32 const& color)
{
    if (change(state_.color, color, metrics_.colors))
        write_int32(color, item_id::color);
}

void geom_writer::set_line_weight(u32 weight)
{
    if (change(state_.line_weight, weight, metrics_.line_weights))
        write_varint_item(weight, item_id::line_weight);
}

void geom_writer::set_miter_angle(float angle)
{
    if (change(state_.miter_angle, angle, metrics_.miters))
        write_float(angle, item_id::miter_angle);
}

void geom_writer::set_miter_length(float length)
{
    if (change(state_.miter_length, length, metrics_.miter_lengths))
        write_float(length, item_id::miter_length);
}

void geom_writer::set_line_caps(u32 first, u8 second)
{
    // 2 and 1 become 0x21. Each must fit in four bits: a larger `second` would run into the bits
    // of `first`, and the cast cuts off what `first` has beyond its four. The initial state of 2
    // stands for 0 and 2.
    auto const packed = static_cast<u8>(first << 4 | second);
    if (change(state_.line_caps, packed, metrics_.line_caps))
        write_varint_item(packed, item_id::line_caps);
}

void geom_writer::set_line_join(u32 join)
{
    if (change(state_.line_join, join, metrics_.line_joins))
        write_varint_item(join, item_id::line_join);
}

u32 geom_writer::define_line_pattern(float const* values, std::size_t count)
{
    auto const length = static_cast<u32>(count);
    if (!values || length == 0) {
        // Writes a reference to id 0 only if another pattern was current.
        set_line_pattern(0);
        return 0;
    }
    // Comes before the table is touched. A pattern left out must not take an id, or later
    // references could name one that the stream never defined.
    if (!holds(length * sizeof(float)))
        return 0;

    auto const [id, is_new] = find_or_add(state_.line_pattern_ids, {values, values + length});
    if (!is_new) {
        // A known pattern costs a reference, or nothing if it is already current.
        set_line_pattern(id);
        return id;
    }

    // The definition itself makes the pattern current, so the id is stored directly. Going through
    // `set_line_pattern` would write a needless reference.
    state_.line_pattern = id;
    ++metrics_.line_patterns;
    write_float_array(values, length, item_id::line_pattern_definition);
    return id;
}

void geom_writer::set_line_pattern(u32 id)
{
    if (change(state_.line_pattern, id, metrics_.line_pat_refs))
        write_varint_item(id, item_id::line_pattern);
}

u32 geom_writer::define_font(char const* name, char const* second_name, int value, float float_value,
                             u8 const* ten_bytes)
{
    // Only the two texts and the byte array count here, as the bound is on arrays and texts.
    if (!holds(std::strlen(or_empty(name)) + std::strlen(or_empty(second_name)) + kFontBytes))
        return 0;

    // The float and the ten bytes are not part of the key. Fonts that differ only in those share
    // one id, and the stream keeps the values of the first.
    auto const [id, is_new] = find_or_add(state_.font_ids, {or_empty(name), or_empty(second_name), value});
    if (!is_new) {
        set_font(id);
        return id;
    }

    state_.font = id;
    ++metrics_.fonts;
    begin_object(object_kind::font);
    // All members have the same id, so only their order and types tell them apart. Changing the
    // order changes the meaning of the stream.
    write_string(name, item_id::member);
    write_string(second_name, item_id::member);
    write_varint_item(static_cast<u32>(value), item_id::member);
    write_float(float_value, item_id::member);
    write_byte_array(ten_bytes, kFontBytes, item_id::member);
    end_object();
    return id;
}

void geom_writer::set_font(u32 id)
{
    // Compares and stores as `change` does, but counts nothing.
    if (std::exchange(state_.font, id) != id)
        write_varint_item(id, item_id::font);
}

void geom_writer::set_db_id(u32 id, u8 kind)
{
    if (change(state_.db_id, id, metrics_.db_ids))
        write_varint_item(id, static_cast<item_id>(static_cast<u32>(item_id::db_id) + kind));
}

void geom_writer::set_layer(u32 layer)
{
    if (change(state_.layer, layer, metrics_.layers))
        write_varint_item(layer, item_id::layer);
}

void geom_writer::set_link(u32 link)
{
    if (change(state_.link, link, metrics_.links))
        write_varint_item(link, item_id::link);
}

void geom_writer::viewport(char const* units, double const transform[kTransformSize])
{
    if (is_current_viewport(state_, or_empty(units), {transform, kTransformSize}))
        return;
    // The state changes only after this test. A viewport left out is not remembered, so the next
    // call is still compared with the one that the stream really has.
    if (!holds(std::strlen(or_empty(units)) + kTransformSize * sizeof(double)))
        return;

    ++metrics_.viewports;
    state_.viewport_units = or_empty(units);
    state_.viewport_transform.assign(transform, transform + kTransformSize);
    begin_object(object_kind::viewport);
    write_string(units, item_id::member);
    write_double_array(transform, kTransformSize, item_id::member);
    end_object();
}

void geom_writer::clip(u32 const* contour_counts, u32 contour_count, point const* points, u32 point_count,
                       u32 const* extra, u32 extra_count)
{
    if (is_current_clip(state_, {contour_counts, contour_count}, {points, point_count}))
        return;
    bool const has_extra = extra && extra_count != 0;
    u64 const extra_bytes = has_extra ? extra_count * sizeof(u32) : 0;
    // Without points nothing is held, so turning clipping off is not subject to the bound.
    if (point_count != 0 && !holds(contour_count * sizeof(u32) + point_count * sizeof(point) + extra_bytes))
        return;

    ++metrics_.clips;
    if (point_count == 0) {
        // Both lists are cleared, even if contour counts came without points, because `clip_off`
        // leaves neither in the stream.
        state_.clip_contour_counts.clear();
        state_.clip_points.clear();
        write_void(item_id::clip_off);
        return;
    }

    state_.clip_contour_counts.assign(contour_counts, contour_counts + contour_count);
    state_.clip_points.assign(points, points + point_count);
    begin_object(object_kind::clip);
    write_varint_array(contour_counts, contour_count, item_id::member);
    write_point_array(points, point_count, item_id::member);
    // A null or empty `extra` adds no member, so the object then ends after the points.
    if (has_extra)
        write_varint_array(extra, extra_count, item_id::member);
    end_object();
}

} // namespace rhz
