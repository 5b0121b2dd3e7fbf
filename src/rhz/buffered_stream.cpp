/*
 * Puts a buffer before another stream, refilling it only when it is drained.
 */
#include "rhz/buffered_stream.h"

#include <algorithm>

namespace rhz {

buffered_is::buffered_is(input_stream* inner, std::size_t capacity) : inner_(inner), buffer_(capacity) {}

std::size_t buffered_is::read(void* data, std::size_t count)
{
    auto* const destination = static_cast<u8*>(data);
    std::size_t const taken = take_buffered(destination, count);
    std::size_t const rest = count - taken;
    if (rest == 0)
        return taken;
    // The buffer is empty by now, so reading past it keeps the bytes in order. With a capacity of
    // 4096, 2048 bytes go direct and 2047 refill.
    if (rest >= buffer_.size() / 2)
        return taken + inner_->read(destination + taken, rest);

    cursor_ = 0;
    end_ = inner_->read(buffer_.data(), buffer_.size());
    // A short refill gives a short count.
    return taken + take_buffered(destination + taken, rest);
}

int buffered_is::get_unbuffered()
{
    u8 byte = 0;
    // The unsigned byte 255 stays distinct from -1.
    return read(&byte, 1) == 1 ? byte : -1;
}

std::size_t buffered_is::take_buffered(u8* destination, std::size_t at_most)
{
    std::size_t const count = std::min(at_most, end_ - cursor_);
    std::copy_n(buffer_.data() + cursor_, count, destination);
    cursor_ += count;
    return count;
}

} // namespace rhz
