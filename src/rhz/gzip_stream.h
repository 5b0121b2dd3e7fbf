// Streams over gzip files.
#pragma once

#include "rhz/file.h"
#include "rhz/stream.h"
#include "rhz/types.h"

#include <array>

namespace rhz {

/// Compresses at level 6. Made for many writes of a few bytes each.
class gzip_os final : public output_stream {
public:
    explicit gzip_os(char const* path);
    ~gzip_os() override;

    /// Accepts nothing once a write has failed. A failure may show only later, at the latest in `close`.
    std::size_t write(void const* data, std::size_t count) override;
    bool is_open() const override { return gzip_ != nullptr; }

    /// The number of bytes accepted.
    u64 uncompressed_size() const { return compressed_ + staged_; }

    /// Answers whether the file was open and holds everything that was written to it, on the disk.
    [[nodiscard]] bool close();

private:
    void compress_staged();
    void fail();

    file_handle file_;
    gzip_handle gzip_;
    bool accepting_ = false;
    u64 compressed_ = 0;
    std::size_t staged_ = 0;
    std::array<u8, 16384> stage_;
};

class gzip_is final : public input_stream {
public:
    explicit gzip_is(char const* path);

    std::size_t read(void* data, std::size_t count) override;
    bool is_open() const override { return gzip_ != nullptr; }

private:
    file_handle file_;
    gzip_handle gzip_;
};

} // namespace rhz
