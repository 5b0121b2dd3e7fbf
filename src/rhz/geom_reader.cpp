/*
 * Decodes the header and then one item after another, each a type, an id and a value, and sends
 * each item to the handler for its type. Attributes and primitives go straight to the sink, while
 * values with the `member` id go to the object reader together with the object items. Handlers
 * return no status: they read first and ask `values_.ended()` before they use the result, and the
 * loop asks again at the next item. Both bounds work through the same state, since a stopped read
 * looks like the end of the input once the open objects are forgotten.
 */
#include "rhz/geom_reader.h"

#include <array>
#include <cstdio>
#include <new>
#include <utility>

namespace rhz {
geom_reader::geom_reader(geom_sink* sink, input_stream* stream) : geom_reader(sink, stream, stream_limits{})
{}

// `messages_` is declared before `objects_`, so it is constructed before the object reader gets
// its address, and destroyed after it. Moving the declarations would change that.
geom_reader::geom_reader(geom_sink* sink, input_stream* stream, stream_limits const& limits)
    : sink_(sink), limits_(tightened(limits)),
      messages_(kMaxStreamMessages, kMaxStreamMessageBytes, reader_message::stream_items_left_out),
      values_(stream), objects_(sink, &messages_)
{}

void geom_reader::read_stream()
{
    try {
        // Only a failed allocation is caught, also when a sink throws it. An exception of another
        // type passes through to the caller.
        read_items();
    } catch (std::bad_alloc const&) {
        messages_.print(reader_message::out_of_memory);
    }
}

void geom_reader::read_items()
{
    // After a bad header the sink has received no call at all.
    if (!read_header())
        return;

    for (;;) {
        item_type const type{read_varint()};
        // The one quiet end: the input stops where a type would begin, and no object is open. With
        // an object still open, control goes on to the id, where the second test reports the
        // unexpected end.
        if (values_.ended() && !objects_.in_object())
            return;

        item_id const id{read_varint()};
        if (values_.ended())
            return messages_.print(reader_message::unexpected_end);

        read_item(type, id);
        // Asked after every item, because a handler whose array or text was refused just returns,
        // as it does for a value cut short.
        if (values_.refused())
            stop_holding_too_much();
    }
}

bool geom_reader::read_header()
{
    auto const bytes = values_.read_raw<std::array<char, kHeaderSize>>();
    int major = -1;
    int minor = -1;
    // The array has no terminating null, so it goes through a string before `sscanf` sees it.
    // "RHZ06.02" gives 6 and 2. Text that does not match leaves -1 in place, which the next test
    // rejects, as it does a negative number in the stream.
    std::sscanf(std::string(bytes.begin(), bytes.end()).c_str(), "RHZ%d.%d", &major, &minor);
    if (values_.ended() || major < 0 || minor < 0) {
        messages_.print(reader_message::bad_header);
        return false;
    }

    sink_->header(major, minor);
    return true;
}

void geom_reader::read_object(object_kind kind)
{
    // An `end` passes at any depth, or objects nested right up to the limit could not be closed.
    // With a limit of 2 and a depth of 2, another object stops the read, but an `end` is still
    // handled.
    if (kind == object_kind::end || objects_.depth() < limits_.object_depth)
        return objects_.read_object(kind);

    stop_too_deep();
}

// Each leaves the open objects unfinished, and the loop of `read_items` ends quietly at its next item.

void geom_reader::stop_too_deep()
{
    messages_.print(reader_message::nested_too_deep, static_cast<long long>(limits_.object_depth));
    // Without this the loop would find an object open at the end, and report an unexpected end on
    // top of this message.
    objects_.forget_open();
    values_.stop();
}

void geom_reader::stop_holding_too_much()
{
    messages_.print(reader_message::held_too_much, static_cast<long long>(limits_.held_bytes));
    // There is no `values_.stop()` here: the quiet end relies on `values_` counting as ended once
    // it has refused a value.
    objects_.forget_open();
}

/// What the item being read may hold besides the members of the open objects.
std::size_t geom_reader::room() const
{
    std::size_t const held = objects_.held_bytes();
    // The sizes are unsigned, so a plain subtraction would wrap to a huge room once the members
    // pass the bound. With a bound of 1000, 400 held bytes leave 600, and 1000 or more leave 0.
    return held < limits_.held_bytes ? limits_.held_bytes - held : 0;
}

void geom_reader::read_item(item_type type, item_id id)
{
    switch (type) {
    // For an object the number in the id's place is the kind of object.
    case item_type::object: return read_object(static_cast<object_kind>(id));
    case item_type::empty: return read_void(id);
    case item_type::byte: return read_byte(id);
    case item_type::int32: return read_int32(id);
    case item_type::float32: return read_float(id);
    case item_type::float64: return read_double(id);
    case item_type::varint: return read_varint_item(id);
    case item_type::point: return read_point_item(id);
    case item_type::byte_array: return read_byte_array(id);
    case item_type::int32_array: return read_int32_array(id);
    case item_type::float32_array: return read_float_array(id);
    case item_type::float64_array: return read_double_array(id);
    case item_type::varint_array: return read_varint_array(id);
    case item_type::point_array: return read_point_array(id);
    // The id of an ellipse arc, circle or circular arc has been read but is ignored, whatever it
    // is.
    case item_type::ellipse_arc: return read_ellipse_arc();
    case item_type::circle: return read_circle();
    case item_type::circular_arc: return read_circular_arc();
    case item_type::string: return read_string(id);
    // The type comes from a plain number in the stream, so values outside the enumeration arrive
    // here too.
    default: return report_unknown_type(type);
    }
}

void geom_reader::report_unknown_type(item_type type)
{
    messages_.print(reader_message::unknown_type, static_cast<int>(type));
}

void geom_reader::read_void(item_id id)
{
    // These items have no value, so nothing is read and there is no end to test for.
    switch (id) {
    case item_id::fill_off: return sink_->set_fill(0);
    case item_id::clip_off: return sink_->clip(nullptr, 0, nullptr, 0, nullptr, 0);
    default: return messages_.print(reader_message::unknown_void, static_cast<int>(id));
    }
}

void geom_reader::read_byte(item_id id)
{
    take_member(item_type::byte, id, values_.read_raw<u8>(), reader_message::unknown_byte);
}

void geom_reader::read_int32(item_id id)
{
    auto const value = values_.read_raw<u32>();
    // Has to come before the switch: the sink calls below bypass the test in `take_member`, and
    // would pass on a value cut short.
    if (values_.ended())
        return;

    switch (id) {
    case item_id::fill: return sink_->set_fill(value);
    case item_id::color: return sink_->set_color(value);
    default: return take_member(item_type::int32, id, value, reader_message::unknown_int);
    }
}

void geom_reader::read_float(item_id id)
{
    auto const value = values_.read_raw<float>();
    if (values_.ended())
        return;

    switch (id) {
    case item_id::miter_angle: return sink_->set_miter_angle(value);
    case item_id::miter_length: return sink_->set_miter_length(value);
    default: return take_member(item_type::float32, id, value, reader_message::unknown_float);
    }
}

void geom_reader::read_double(item_id id)
{
    take_member(item_type::float64, id, values_.read_raw<double>(), reader_message::unknown_double);
}

void geom_reader::read_varint_item(item_id id)
{
    u32 const value = read_varint();
    if (values_.ended())
        return;

    switch (id) {
    case item_id::layer: return sink_->set_layer(value);
    case item_id::link: return sink_->set_link(value);
    case item_id::line_weight: return sink_->set_line_weight(value);
    case item_id::line_pattern: return sink_->set_line_pattern(value);
    // The kind is not in the value but in the item's id, which is how `geom_writer::set_db_id`
    // encodes it.
    case item_id::db_id: return sink_->set_db_id(value, 0);
    case item_id::db_id_kind_1: return sink_->set_db_id(value, 1);
    case item_id::font: return sink_->set_font(value);
    // Undoes the packing of `geom_writer::set_line_caps`: 0x21 gives 2 and 1. Bits above the
    // lowest eight are dropped.
    case item_id::line_caps: return sink_->set_line_caps(value >> 4 & 0xF, value & 0xF);
    case item_id::line_join: return sink_->set_line_join(value);
    default: return take_member(item_type::varint, id, value, reader_message::unknown_varint);
    }
}

void geom_reader::read_point_item(item_id id)
{
    take_member(item_type::point, id, read_point(), reader_message::unknown_point);
}

void geom_reader::read_byte_array(item_id id)
{
    take_member(item_type::byte_array, id, values_.read_raw_array<u8>(room()),
                reader_message::unknown_byte_array);
}

void geom_reader::read_int32_array(item_id id)
{
    take_member(item_type::int32_array, id, values_.read_raw_array<u32>(room()),
                reader_message::unknown_int_array);
}

void geom_reader::read_float_array(item_id id)
{
    std::vector<float> values = values_.read_raw_array<float>(room());
    if (values_.ended())
        return;

    if (id == item_id::line_pattern_definition)
        sink_->define_line_pattern(values.data(), values.size());
    else
        take_member(item_type::float32_array, id, std::move(values), reader_message::unknown_float_array);
}

void geom_reader::read_double_array(item_id id)
{
    take_member(item_type::float64_array, id, values_.read_raw_array<double>(room()),
                reader_message::unknown_double_array);
}

void geom_reader::read_varint_array(item_id id)
{
    take_member(item_type::varint_array, id, values_.read_varints(room()),
                reader_message::unknown_varint_array);
}

void geom_reader::read_point_array(item_id id)
{
    std::vector<point> points = values_.read_points(room());
    if (values_.ended())
        return;

    // An empty polyline still reaches the sink, with a count of 0. A dot is an array too, of which
    // the first point counts, and an empty one is passed over without a message.
    if (id == item_id::polyline)
        sink_->polyline(points.data(), static_cast<u32>(points.size()));
    else if (id != item_id::dot)
        take_member(item_type::point_array, id, std::move(points), reader_message::unknown_point_array);
    else if (!points.empty())
        sink_->dot(points.front());
}

void geom_reader::read_ellipse_arc()
{
    // Each read is a statement of its own, because the order in which the arguments of one call
    // are evaluated is not fixed, and the values must be taken in stream order. One test after the
    // last read covers them all.
    point const center = read_point();
    u32 const major = read_varint();
    u32 const minor = read_varint();
    auto const [rotation, start, end] = values_.read_raw<std::array<float, 3>>();
    if (!values_.ended())
        sink_->arc(center, major, minor, rotation, start, end);
}

void geom_reader::read_circle()
{
    point const center = read_point();
    u32 const radius = read_varint();
    if (!values_.ended())
        sink_->circle(center, radius);
}

void geom_reader::read_circular_arc()
{
    point const center = read_point();
    u32 const radius = read_varint();
    auto const [start, end] = values_.read_raw<std::array<float, 2>>();
    if (!values_.ended())
        sink_->circular_arc(center, radius, start, end);
}

void geom_reader::read_string(item_id id)
{
    std::string text = values_.read_string(room());
    if (values_.ended())
        return;

    if (id == item_id::member)
        objects_.read_member(item_type::string, std::move(text));
    else
        messages_.print(reader_message::unknown_string, std::string_view(text));
}

void geom_reader::take_member(item_type type, item_id id, object_reader::member_value value,
                              reader_message otherwise)
{
    // Callers read the value while they build the arguments, so the read is over by now, and this
    // one test drops a value cut short for all of them.
    if (values_.ended())
        return;

    if (id == item_id::member)
        objects_.read_member(type, std::move(value));
    else
        messages_.print(otherwise);
}

} // namespace rhz
