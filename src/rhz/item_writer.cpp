/*
 * Codes values and tagged items as bytes and passes them straight to the stream. An item is its
 * type and its id, both varints, followed by its payload; arrays put a count before their
 * elements. Points are stored as steps from the point written before, and that previous point is
 * shared by single points, point arrays and raw points, so a reader must decode them in the order
 * of writing.
 */
#include "rhz/item_writer.h"

#include <cstring>
#include <utility>

namespace rhz {
namespace {

// Ten groups of 7 bits hold a u64, as nine reach only 63 bits.
constexpr std::size_t kLongestVarint = 10;

/// Moves `previous` to `next` and answers the code of the step, which is taken modulo 2^32.
u32 step_to(std::int32_t& previous, std::int32_t next)
{
    // Subtracts unsigned, since the signed difference of two far coordinates could overflow. From
    // 5 to 3 the step is -2, which is coded as 5.
    u32 const delta = static_cast<u32>(next) - static_cast<u32>(std::exchange(previous, next));
    return item_writer::encode_delta(static_cast<std::int32_t>(delta));
}

} // namespace

u32 item_writer::encode_delta(std::int32_t delta)
{
    // 3 becomes 6 and -3 becomes 7, so small steps either way stay short as varints.
    u32 const doubled = 2 * static_cast<u32>(delta);
    return delta >= 0 ? doubled : 1 - doubled;
}

std::size_t item_writer::write_varint(u64 value)
{
    u8 bytes[kLongestVarint];
    std::size_t count = 0;
    // Lowest 7 bits first, with the top bit set on each byte but the last: 300 gives AC 02. Zero
    // still takes one byte.
    for (; value >= 0x80; value >>= 7)
        bytes[count++] = static_cast<u8>(value | 0x80);
    bytes[count++] = static_cast<u8>(value);
    write_bytes(bytes, count);
    return count;
}

void item_writer::write_point(std::int32_t x, std::int32_t y)
{
    write_varint(step_to(previous_.x, x));
    write_varint(step_to(previous_.y, y));
}

void item_writer::write_point_raw(std::int32_t x, std::int32_t y)
{
    write_raw_u32(step_to(previous_.x, x));
    write_raw_u32(step_to(previous_.y, y));
}

void item_writer::write_raw_u32(u32 value)
{
    // The bytes go out in the machine's own order.
    write_bytes(&value, sizeof value);
}

void item_writer::write_raw_float(float value)
{
    write_bytes(&value, sizeof value);
}

void item_writer::begin_object(object_kind kind)
{
    // The kind takes the place of the id.
    begin_item(item_type::object, static_cast<item_id>(kind));
}

void item_writer::write_void(item_id id)
{
    begin_item(item_type::empty, id);
}

void item_writer::write_int32(u32 value, item_id id)
{
    begin_item(item_type::int32, id);
    write_raw_u32(value);
}

void item_writer::write_float(float value, item_id id)
{
    begin_item(item_type::float32, id);
    write_raw_float(value);
}

void item_writer::write_varint_item(u64 value, item_id id)
{
    begin_item(item_type::varint, id);
    write_varint(value);
}

void item_writer::write_point_item(point const& position, item_id id)
{
    begin_item(item_type::point, id);
    write_point(position.x, position.y);
}

template <class Value>
void item_writer::write_raw_array(item_type type, Value const* data, u32 count, item_id id)
{
    begin_item(type, id);
    write_varint(count);
    // An empty array is its count alone, so `data` may then be null.
    if (count != 0)
        write_bytes(data, count * sizeof(Value));
}

void item_writer::write_byte_array(u8 const* data, u32 count, item_id id)
{
    write_raw_array(item_type::byte_array, data, count, id);
}

void item_writer::write_int32_array(u32 const* data, u32 count, item_id id)
{
    write_raw_array(item_type::int32_array, data, count, id);
}

void item_writer::write_float_array(float const* data, u32 count, item_id id)
{
    write_raw_array(item_type::float32_array, data, count, id);
}

void item_writer::write_double_array(double const* data, u32 count, item_id id)
{
    write_raw_array(item_type::float64_array, data, count, id);
}

void item_writer::write_varint_array(u32 const* data, u32 count, item_id id)
{
    begin_item(item_type::varint_array, id);
    write_varint(count);
    for (u32 i = 0; i < count; ++i)
        write_varint(data[i]);
}

void item_writer::write_point_array(point const* points, u32 count, item_id id)
{
    begin_item(item_type::point_array, id);
    // Counts coordinates, not points: 3 points give 6. The product is taken in 64 bits, as 2^31
    // points would wrap a u32 to 0.
    write_varint(2 * u64{count});
    for (u32 i = 0; i < count; ++i)
        write_point(points[i].x, points[i].y);
}

void item_writer::write_string(char const* text, item_id id)
{
    // The count leaves out the terminating zero. For a null text it is 0, so the pointer is never
    // read.
    write_raw_array(item_type::string, text, static_cast<u32>(std::strlen(or_empty(text))), id);
}

void item_writer::begin_item(item_type type, item_id id)
{
    write_varint(static_cast<u32>(type));
    write_varint(static_cast<u32>(id));
}

void item_writer::write_bytes(void const* data, std::size_t count)
{
    stream_->write(data, count);
}

} // namespace rhz
