#include "rhz/gzip_stream.h"

#include "rhz/log.h"
#include "rhz/reader_log.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace rhz {
namespace {

constexpr unsigned kReadBufferSize = 65536;

} // namespace

gzip_os::gzip_os(char const* path, u64 most_bytes)
    : file_(open_file(path, "wb")), path_(path), most_bytes_(most_bytes)
{
    if (file_)
        gzip_ = open_gzip(*file_, "wb6");
    else
        log_message("ERROR: gzip create file failed");
    accepting_ = is_open();
}

gzip_os::~gzip_os()
{
    static_cast<void>(close());
}

std::size_t gzip_os::write(void const* data, std::size_t count)
{
    std::size_t done = 0;
    while (accepting_ && done < count) {
        std::size_t const part = std::min(count - done, stage_.size() - staged_);
        std::memcpy(stage_.data() + staged_, static_cast<u8 const*>(data) + done, part);
        staged_ += part;
        done += part;
        if (staged_ == stage_.size())
            compress_staged();
    }
    return accepting_ ? count : 0;
}

bool gzip_os::close()
{
    if (accepting_)
        compress_staged();

    bool const finished = close_gzip(std::move(gzip_));
    // The gzip handle wrote through a descriptor of its own, which shares the file's.
    bool const synced = finished && file_ && sync_file(*file_);
    bool const closed = close_file(std::move(file_));
    if (accepting_ && !(synced && closed))
        fail();
    return std::exchange(accepting_, false);
}

void gzip_os::compress_staged()
{
    auto const count = static_cast<unsigned>(std::exchange(staged_, 0));
    if (count > most_bytes_ - compressed_)
        return stop_at_bound();
    if (gzwrite(gzip_.get(), stage_.data(), count) == static_cast<int>(count))
        compressed_ += count;
    else
        fail();
}

void gzip_os::fail()
{
    log_message("ERROR: gzip gzwrite error");
    accepting_ = false;
}

void gzip_os::stop_at_bound()
{
    log_message("ERROR: RHZ file cut short, as it would unpack into more than %llu bytes: %s\n",
                static_cast<unsigned long long>(most_bytes_), path_.c_str());
    accepting_ = false;
}

gzip_is::gzip_is(char const* path, u64 most_bytes)
    : path_(path), most_bytes_(most_bytes),
      messages_(std::make_unique<reader_log>(0, kMaxFileMessageBytes, reader_message::stream_items_left_out))
{
    read_refusal refusal = read_refusal::none;
    file_ = open_regular_file(path, refusal);
    if (refusal == read_refusal::not_regular)
        messages_->print_path(reader_message::not_a_regular_file, path_);
    if (!file_) {
        messages_->print(reader_message::gzip_open_failed);
        return;
    }

    gzip_ = open_gzip(*file_, "rb");
    if (gzip_)
        gzbuffer(gzip_.get(), kReadBufferSize);
}

gzip_is::~gzip_is() = default;

std::size_t gzip_is::read(void* data, std::size_t count)
{
    // zlib reads at most 2^31 - 1 bytes at once.
    constexpr std::size_t kLargestRead = std::size_t{1} << 30;
    auto* const bytes = static_cast<u8*>(data);
    std::size_t done = 0;
    while (done < count) {
        std::size_t const got = read_within(bytes + done, std::min(count - done, kLargestRead));
        done += got;
        if (got == 0)
            break;
    }
    return done;
}

/// Reads as `read` does, and stops where the content would pass its bound.
std::size_t gzip_is::read_within(u8* data, std::size_t count)
{
    if (!gzip_ || count == 0)
        return 0;

    u64 const room = most_bytes_ - read_;
    if (room == 0) {
        // Past the bound only when there is more.
        u8 probe = 0;
        if (gzread(gzip_.get(), &probe, 1) == 1)
            messages_->print_path(reader_message::stream_too_long, static_cast<long long>(most_bytes_),
                                  path_);
        return 0;
    }

    auto const asked = static_cast<unsigned>(std::min<u64>(count, room));
    int const got = gzread(gzip_.get(), data, asked);
    if (got < 0) {
        messages_->print(reader_message::gzip_read_failed);
        return 0;
    }
    read_ += static_cast<u64>(got);
    return static_cast<std::size_t>(got);
}

} // namespace rhz
