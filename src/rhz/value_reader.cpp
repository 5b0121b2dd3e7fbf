#include "rhz/value_reader.h"

#include <algorithm>

namespace rhz {
namespace {

constexpr std::size_t kBufferSize = 65536;

std::int32_t stepped(std::int32_t from, u32 code)
{
    auto const start = static_cast<u32>(from);
    return static_cast<std::int32_t>(code % 2 == 0 ? start + code / 2 : start - code / 2);
}

} // namespace

value_reader::value_reader(input_stream* stream) : input_(stream, kBufferSize) {}

u32 value_reader::read_varint()
{
    u32 value = 0;
    if (ended_)
        return value;

    for (u32 shift = 0;; shift = (shift + 7) % 32) {
        int const byte = input_.get();
        if (byte < 0) {
            ended_ = true;
            return value;
        }
        value += (static_cast<u32>(byte) & 0x7FU) << shift;
        if (byte < 0x80)
            return value;
    }
}

point value_reader::read_point()
{
    u32 const x_code = read_varint();
    u32 const y_code = read_varint();
    if (!ended_)
        previous_ = {stepped(previous_.x, x_code), stepped(previous_.y, y_code)};
    return previous_;
}

std::vector<u32> value_reader::read_varints()
{
    return read_each(read_varint(), &value_reader::read_varint);
}

std::vector<point> value_reader::read_points()
{
    return read_each(read_varint() / 2, &value_reader::read_point);
}

std::string value_reader::read_string()
{
    std::vector<char> const bytes = read_raw_array<char>();
    return {bytes.begin(), std::ranges::find(bytes, '\0')};
}

void value_reader::read_bytes(void* data, std::size_t count)
{
    if (!ended_)
        ended_ = input_.read(data, count) != count;
}

} // namespace rhz
