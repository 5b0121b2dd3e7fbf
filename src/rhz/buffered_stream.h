#pragma once

#include "rhz/stream.h"
#include "rhz/types.h"

#include <vector>

namespace rhz {

/// Serves small reads from a buffer. Reads of half its capacity or more go straight to the inner stream.
class buffered_is final : public input_stream {
public:
    /// `inner` is borrowed.
    buffered_is(input_stream* inner, std::size_t capacity);

    std::size_t read(void* data, std::size_t count) override;
    bool is_open() const override { return inner_->is_open(); }

    /// The next byte, or -1 when there is none: `read` of one byte, for a caller that takes one at a time.
    int get() { return cursor_ < end_ ? buffer_[cursor_++] : get_unbuffered(); }

private:
    int get_unbuffered();
    std::size_t take_buffered(u8* destination, std::size_t at_most);

    input_stream* inner_;
    std::vector<u8> buffer_;
    std::size_t cursor_ = 0;
    std::size_t end_ = 0;
};

} // namespace rhz
