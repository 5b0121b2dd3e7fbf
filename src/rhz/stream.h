// Where bytes go to and come from. A stream is used by one thread at a time.
#pragma once

#include <cstddef>

namespace rhz {

class output_stream {
public:
    virtual ~output_stream() = default;

    /// Answers the number of bytes accepted.
    virtual std::size_t write(void const* data, std::size_t count) = 0;
    virtual bool is_open() const = 0;
};

class input_stream {
public:
    virtual ~input_stream() = default;

    /// Answers the number of bytes read. Fewer than `count` means that there are no more.
    virtual std::size_t read(void* data, std::size_t count) = 0;
    virtual bool is_open() const = 0;
};

} // namespace rhz
