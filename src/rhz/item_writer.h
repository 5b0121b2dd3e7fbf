#pragma once

#include "rhz/format.h"
#include "rhz/stream.h"

namespace rhz {

/// The building blocks of a drawing stream: it codes values and items, and knows nothing of their meaning.
/// It keeps no buffer and checks no write; the stream remembers a failure.
class item_writer {
public:
    /// `stream` is borrowed.
    explicit item_writer(output_stream* stream) : stream_(stream) {}

    /// The sign in bit 0 and the magnitude above it. A difference of -2^31 has no code of its own.
    static u32 encode_delta(std::int32_t delta);

    // Bare values.

    /// Answers the number of bytes.
    std::size_t write_varint(u64 value);
    /// Writes the differences from the previous point, which this point then replaces.
    void write_point(std::int32_t x, std::int32_t y);
    /// The same, with four bytes for each code. No item of the stream has this form.
    void write_point_raw(std::int32_t x, std::int32_t y);
    void write_raw_u32(u32 value);
    void write_raw_float(float value);

    // Whole items.

    void begin_object(object_kind kind);
    void begin_text() { begin_object(object_kind::text); }
    void write_void(item_id id);
    void write_int32(u32 value, item_id id);
    void write_float(float value, item_id id);
    void write_varint_item(u64 value, item_id id);
    void write_point_item(point const& position, item_id id);
    void write_byte_array(u8 const* data, u32 count, item_id id);
    void write_int32_array(u32 const* data, u32 count, item_id id);
    void write_float_array(float const* data, u32 count, item_id id);
    void write_double_array(double const* data, u32 count, item_id id);
    void write_varint_array(u32 const* data, u32 count, item_id id);
    void write_point_array(point const* points, u32 count, item_id id);
    /// A null text is written as an empty one.
    void write_string(char const* text, item_id id);

protected:
    void begin_item(item_type type, item_id id);
    void write_bytes(void const* data, std::size_t count);

private:
    template <class Value>
    void write_raw_array(item_type type, Value const* data, u32 count, item_id id);

    output_stream* stream_;
    point previous_;
};

} // namespace rhz
