#pragma once

#include "rhz/buffered_stream.h"

#include <string>
#include <vector>

namespace rhz {

/// Decodes the bare values of a drawing stream. A value is of no use when `ended` is true after reading it.
///
/// An array or a text is read only when its values fit in the room that the caller gives, counted as they
/// are held: 8 bytes for a point or a float64, 4 for a varint, an int32 or a float32, 1 for a byte or a
/// character. Within it the count is trusted, so that the values take exactly the memory counted: either
/// that many values arrive, or the input ends. Beyond it the reader stops, as `refused`, before its values.
class value_reader {
public:
    /// `stream` is borrowed, and is read ahead of what has been decoded.
    explicit value_reader(input_stream* stream);

    /// Whether the input ran out in the middle of a read, or reading was stopped.
    bool ended() const { return ended_; }
    /// Whether reading stopped at an array or a text that would not fit in its room.
    bool refused() const { return refused_; }
    /// Every later read fails, as at the end of the input.
    void stop() { ended_ = true; }

    /// Takes any number of bytes; their shifts count modulo 32.
    u32 read_varint();
    point read_point();

    template <class Value>
    Value read_raw()
    {
        Value value{};
        read_bytes(&value, sizeof value);
        return value;
    }

    // Each reads a count, and then the values, when they fit in `room` bytes.

    std::vector<u32> read_varints(std::size_t room);
    /// The count is twice the number of points.
    std::vector<point> read_points(std::size_t room);
    /// The text up to its first zero byte, which holds no more than that.
    std::string read_string(std::size_t room);

    template <class Value>
    std::vector<Value> read_raw_array(std::size_t room)
    {
        u32 const count = read_varint();
        if (!fits(count, sizeof(Value), room))
            return {};
        std::vector<Value> values(count);
        read_bytes(values.data(), values.size() * sizeof(Value));
        return values;
    }

private:
    /// Whether `count` values of `size` bytes may be read. If not, the reader stops.
    bool fits(std::size_t count, std::size_t size, std::size_t room);

    /// `count` values, each of which `read` decodes, when they fit in `room` bytes.
    template <class Value, class Read>
    std::vector<Value> read_each(u32 count, std::size_t room, Read read)
    {
        std::vector<Value> values;
        if (!fits(count, sizeof(Value), room))
            return values;

        values.reserve(count);
        while (values.size() < count && !ended_)
            values.push_back(read());
        return values;
    }

    void read_bytes(void* data, std::size_t count);

    buffered_is input_;
    bool ended_ = false;
    bool refused_ = false;
    point previous_;
};

} // namespace rhz
