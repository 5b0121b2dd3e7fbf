// Streams over gzip files.
#pragma once

#include "rhz/file.h"
#include "rhz/limits.h"
#include "rhz/stream.h"
#include "rhz/types.h"

#include <array>
#include <memory>
#include <string>

namespace rhz {

class reader_log;

/// Compresses at level 6. Made for many writes of a few bytes each.
class gzip_os final : public output_stream {
public:
    /// Content beyond `most_bytes` fails the file, since its reader would not take it whole.
    explicit gzip_os(char const* path, u64 most_bytes = kMaxStreamBytes);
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
    void stop_at_bound();

    file_handle file_;
    gzip_handle gzip_;
    std::string path_;
    u64 most_bytes_;
    bool accepting_ = false;
    u64 compressed_ = 0;
    std::size_t staged_ = 0;
    std::array<u8, 16384> stage_;
};

/// Unpacks a regular gzip file, and refuses anything else. The content ends, after a message, where it would
/// pass `most_bytes`; a caller that reads a stream from elsewhere may tighten that bound.
class gzip_is final : public input_stream {
public:
    explicit gzip_is(char const* path, u64 most_bytes = kMaxStreamBytes);
    ~gzip_is() override;
    gzip_is(gzip_is const&) = delete;
    gzip_is& operator=(gzip_is const&) = delete;

    std::size_t read(void* data, std::size_t count) override;
    bool is_open() const override { return gzip_ != nullptr; }

private:
    std::size_t read_within(u8* data, std::size_t count);

    file_handle file_;
    gzip_handle gzip_;
    std::string path_;
    u64 most_bytes_;
    u64 read_ = 0;
    std::unique_ptr<reader_log> messages_;
};

} // namespace rhz
