// The frame of the stream and its primitives. The attributes are in geom_writer_attributes.cpp.

#include "rhz/geom_writer.h"

#include "rhz/arc_angles.h"
#include "rhz/log.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace rhz {
namespace {

// A bound on the ratio of the radii, not on their distance: 1009 and 1000 differ by 0.009 and
// pass, 1020 and 1000 by 0.02 and do not.
constexpr double kCircleTolerance = 0.01;

bool is_circular(u32 major, u32 minor)
{
    if (major == minor)
        return true;
    if (minor == 0)
        return false;

    // The radii are compared as signed numbers, so one from 2^31 up counts as negative. If only
    // one of them does, the ratio is negative and the arc stays an ellipse.
    double const ratio =
        static_cast<double>(static_cast<std::int32_t>(major)) / static_cast<std::int32_t>(minor);
    return std::abs(1 - ratio) < kCircleTolerance;
}

} // namespace

void geom_writer::header(int major, int minor)
{
    char formatted[32];
    // Two digits for each number keep the length the same from 0 to 99: 6 and 2 give "RHZ06.02".
    std::snprintf(formatted, sizeof formatted, "RHZ%02d.%02d", major, minor);
    write_bytes(formatted, kHeaderSize);
}

void geom_writer::begin_canvas(u32 const& color)
{
    begin_object(object_kind::canvas);
    // This colour is the canvas's own member. It does not touch `state_`, so `set_color` goes on
    // comparing with the last drawing colour.
    write_int32(color, item_id::member);
}

void geom_writer::end_object()
{
    // An end is written as an object item of its own kind, without members.
    begin_object(object_kind::end);
}

void geom_writer::arc(point const& center, u32 major, u32 minor, double rotation, double start, double end)
{
    if (is_circular(major, minor)) {
        // Turning a circle only shifts where its arc begins and ends, and a circular arc item has
        // no rotation. So a rotation of 0.5 with angles 0 and 1 becomes 0.5 and 1.5 before they
        // are normalized.
        arc_angles const angles = normalized({start + rotation, end + rotation});
        if (is_full(angles))
            circle(center, major);
        else
            circular_arc(center, major, angles.start, angles.end);
        return;
    }

    arc_angles angles = normalized({start, end});
    // A full ellipse gets the same two angles wherever it started. Its rotation is still written,
    // as it shows in the shape.
    if (is_full(angles))
        angles = {0, kFullTurn};

    ++metrics_.arcs;
    begin_arc(item_type::ellipse_arc, center, major);
    // `begin_arc` has written the centre and the major radius. The rest must follow in the order
    // in which `geom_reader::read_ellipse_arc` takes it.
    write_varint(minor);
    write_raw_float(static_cast<float>(rotation));
    write_raw_float(static_cast<float>(angles.start));
    write_raw_float(static_cast<float>(angles.end));
}

void geom_writer::circle(point const& center, u32 radius)
{
    ++metrics_.circles;
    begin_arc(item_type::circle, center, radius);
}

void geom_writer::circular_arc(point const& center, u32 radius, double start, double end)
{
    ++metrics_.circ_arcs;
    begin_arc(item_type::circular_arc, center, radius);
    write_raw_float(static_cast<float>(start));
    write_raw_float(static_cast<float>(end));
}

void geom_writer::begin_arc(item_type type, point const& center, u32 radius)
{
    begin_item(type, item_id::arc);
    write_point(center.x, center.y);
    write_varint(radius);
}

void geom_writer::polyline(point const* points, u32 count)
{
    if (!holds(count * sizeof(point)))
        return;

    ++metrics_.plines;
    metrics_.pline_points += count;
    write_point_array(points, count, item_id::polyline);
}

void geom_writer::dot(point const& position)
{
    static_assert(sizeof(point) <= kMaxHeldBytes, "A dot is always held.");
    ++metrics_.dots;
    // The stream has dots as point arrays, here of one point, and the reader uses the first.
    write_point_array(&position, 1, item_id::dot);
}

void geom_writer::polytriangle(point const* points, u32 const* colors, u32 point_count, u32 const* indices,
                               u32 index_count)
{
    u64 const color_bytes = colors ? point_count * sizeof(u32) : 0;
    // Tested for the whole object before anything is written, since a begun object cannot be taken
    // back. 300 indices count as 1200 bytes, however short their varints are.
    if (!holds(point_count * sizeof(point) + index_count * sizeof(u32) + color_bytes))
        return;

    ++metrics_.ptris;
    metrics_.ptri_points += point_count;
    metrics_.ptri_indices += index_count;

    begin_object(object_kind::polytriangle);
    write_point_array(points, point_count, item_id::member);
    write_varint_array(indices, index_count, item_id::member);
    if (colors)
        write_int32_array(colors, point_count, item_id::member);
    end_object();
}

void geom_writer::raster(point const& position, u32 first, u32 second, u32 third)
{
    ++metrics_.rasters;
    begin_object(object_kind::raster);
    write_point_item(position, item_id::member);
    for (u32 const value : {first, second, third})
        write_varint_item(value, item_id::member);
    end_object();
}

void geom_writer::text(char const* text, point const& position, u32 value, u32 const* advances,
                       u32 advance_count, float first, float second, float third, bool in_open_object)
{
    u64 const advance_bytes = advances ? advance_count * sizeof(u32) : 0;
    // `strlen` must not get a null pointer, hence `or_empty`.
    if (!holds(std::strlen(or_empty(text)) + advance_bytes))
        return;

    ++metrics_.texts;
    if (!in_open_object)
        begin_text();

    write_string(text, item_id::member);
    write_point_item(position, item_id::member);
    write_varint_item(value, item_id::member);
    // Viewers expect the second before the first.
    for (float const number : {second, first, third})
        write_float(number, item_id::member);
    if (advances)
        write_varint_array(advances, advance_count, item_id::member);

    if (!in_open_object)
        end_object();
}

bool geom_writer::leave_out()
{
    // `exchange` sets the flag and yields its old value, so only the first item left out is
    // logged.
    if (!std::exchange(left_out_items_, true))
        log_message("ERROR: RHZ item left out, as its arrays and texts would hold more than %zu bytes.\n",
                    kMaxHeldBytes);
    // Lets `holds` end in this call and be false for its caller.
    return false;
}

} // namespace rhz
