#pragma once

#include "rhz/buffered_stream.h"

#include <string>
#include <vector>

namespace rhz {

/// Decodes the bare values of a drawing stream. A value is of no use when `ended` is true after reading it.
/// No count is trusted: an array grows only as its bytes arrive.
class value_reader {
public:
    /// `stream` is borrowed, and is read ahead of what has been decoded.
    explicit value_reader(input_stream* stream);

    /// Whether the input ran out in the middle of a read, or reading was stopped.
    bool ended() const { return ended_; }
    /// Every later read fails, as at the end of the input.
    void stop() { ended_ = true; }

    /// Takes any number of bytes; their shifts count modulo 32.
    u32 read_varint();
    point read_point();
    std::vector<u32> read_varints();
    std::vector<point> read_points();
    /// The text up to its first zero byte.
    std::string read_string();

    template <class Value>
    Value read_raw()
    {
        Value value{};
        read_bytes(&value, sizeof value);
        return value;
    }

    template <class Value>
    std::vector<Value> read_raw_array()
    {
        return read_each(read_varint(), &value_reader::read_raw<Value>);
    }

private:
    void read_bytes(void* data, std::size_t count);

    template <class Value>
    std::vector<Value> read_each(u32 count, Value (value_reader::*read)())
    {
        std::vector<Value> values;
        while (values.size() < count && !ended_)
            values.push_back((this->*read)());
        return values;
    }

    buffered_is input_;
    bool ended_ = false;
    point previous_;
};

} // namespace rhz
