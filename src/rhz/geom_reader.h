#pragma once

#include "rhz/limits.h"
#include "rhz/object_reader.h"
#include "rhz/reader_log.h"
#include "rhz/value_reader.h"

namespace rhz {

/// Replays a drawing stream as calls on a sink. The bytes may come from anywhere: what it cannot use it
/// reports on standard error and skips. Objects that nest beyond its depth stop it, and so does an array or
/// a text that would make what the open objects' members and the item hold pass `stream_limits::held_bytes`;
/// so its memory is bounded, whatever the stream holds. A reader is for one stream: the messages about its
/// items are counted, and those beyond `kMaxStreamMessages` are left out.
///
/// The sink gets no `end_object` for the canvas, so whoever copies a stream into a writer adds that call.
class geom_reader {
public:
    /// Both are borrowed.
    geom_reader(geom_sink* sink, input_stream* stream);
    /// The same within tighter bounds.
    geom_reader(geom_sink* sink, input_stream* stream, stream_limits const& limits);

    /// Reads to the end of the input, unless its header is bad or a bound stops it. Throws nothing of its
    /// own: running out of memory is reported, and ends the read.
    void read_stream();

    // The steps of `read_stream`.

    bool read_header();
    u32 read_varint() { return values_.read_varint(); }
    point read_point() { return values_.read_point(); }
    void read_object(object_kind kind);

    // Each reads and handles the value that follows an item's type and id. A value cut short is dropped.

    void read_item(item_type type, item_id id);
    void read_void(item_id id);
    void read_byte(item_id id);
    void read_int32(item_id id);
    void read_float(item_id id);
    void read_double(item_id id);
    void read_varint_item(item_id id);
    void read_point_item(item_id id);
    void read_byte_array(item_id id);
    void read_int32_array(item_id id);
    void read_float_array(item_id id);
    void read_double_array(item_id id);
    void read_varint_array(item_id id);
    void read_point_array(item_id id);
    void read_ellipse_arc();
    void read_circle();
    void read_circular_arc();
    void read_string(item_id id);

private:
    // Kept apart, so that they cost the items of a sound stream nothing.
    [[gnu::cold]] void report_unknown_type(item_type type);
    [[gnu::cold]] void stop_too_deep();
    [[gnu::cold]] void stop_holding_too_much();

    void read_items();
    std::size_t room() const;

    /// For a value that means something only as the member of an object.
    void take_member(item_type type, item_id id, object_reader::member_value value, reader_message otherwise);

    geom_sink* sink_;
    stream_limits limits_;
    reader_log messages_;
    value_reader values_;
    object_reader objects_;
};

} // namespace rhz
