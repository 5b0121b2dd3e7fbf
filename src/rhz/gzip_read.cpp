// The reading side of gzip files, which may come from elsewhere. Everything it says goes through a reader
// log.

#include "rhz/gzip_file.h"
#include "rhz/gzip_stream.h"
#include "rhz/reader_log.h"

#include <zlib.h>

#include <algorithm>

namespace rhz {
namespace {

constexpr unsigned kReadBufferSize = 65536;
constexpr unsigned kReadChunkSize = 16384;

} // namespace

// Leaves `gzip_` null on each failure, which is how `is_open` and `read_within` learn of it. A
// refused file and one that cannot be opened get different messages.
gzip_is::gzip_is(char const* path, u64 most_bytes)
    : path_(path), most_bytes_(most_bytes),
      messages_(std::make_unique<reader_log>(0, kMaxFileMessageBytes, reader_message::stream_items_left_out))
{
    read_refusal refusal = read_refusal::none;
    file_ = open_regular_file(path, refusal);
    if (refusal == read_refusal::not_regular) {
        messages_->print_path(reader_message::not_a_regular_file, path_);
        return;
    }
    if (!file_) {
        messages_->print(reader_message::gzip_open_failed);
        return;
    }

    gzip_ = open_gzip(*file_, "rb");
    // zlib takes a buffer size only before the first read.
    if (gzip_)
        gzbuffer(gzip_.get(), kReadBufferSize);
}

// Defined here because the header only declares reader_log, and destroying the unique_ptr needs
// the whole type.
gzip_is::~gzip_is() = default;

// Asks again after a short read, until `count` is reached or nothing more comes, so a result below
// `count` means the end, the bound or an error. With a bound of 10 and a count of 16, the first
// round gets 10 bytes, the second finds no room and the answer is 10.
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

    // Cannot wrap: no request is larger than the room left, so `read_` never passes `most_bytes_`.
    u64 const room = most_bytes_ - read_;
    if (room == 0) {
        // Past the bound only when there is more.
        u8 probe = 0;
        if (gzread(gzip_.get(), &probe, 1) == 1)
            messages_->print_path(reader_message::stream_too_long, static_cast<long long>(most_bytes_),
                                  path_);
        return 0;
    }

    // `read` passes at most 2^30 bytes, so the request fits an unsigned and the result an int.
    auto const asked = static_cast<unsigned>(std::min<u64>(count, room));
    int const got = gzread(gzip_.get(), data, asked);
    if (got < 0) {
        messages_->print(reader_message::gzip_read_failed);
        return 0;
    }
    read_ += static_cast<u64>(got);
    return static_cast<std::size_t>(got);
}

std::string read_gzip_file(char const* path, std::size_t most, reader_log& messages, bool* refused)
{
    read_refusal refusal = read_refusal::none;
    file_handle const file = open_regular_file(path, refusal);
    if (refused)
        *refused = refusal == read_refusal::not_regular;
    if (refusal == read_refusal::not_regular)
        messages.print_path(reader_message::not_a_regular_file, path);
    // Declared after `file`, so it is destroyed first, while the file is still open.
    gzip_handle const gzip = file ? open_gzip(*file, "r") : nullptr;
    if (!gzip)
        return {};

    std::string text;
    char chunk[kReadChunkSize];
    // gzread answers 0 at the end and -1 on an error. Both end the loop, so a damaged file yields
    // the text unpacked before the damage.
    for (int count = 0; (count = gzread(gzip.get(), chunk, kReadChunkSize)) > 0;) {
        // The text never grows past `most`, so the subtraction cannot wrap. With `most` at 20000,
        // a first chunk of 16384 leaves 3616: a second chunk of 3616 still fits, while a longer
        // one discards everything.
        if (static_cast<std::size_t>(count) > most - text.size()) {
            messages.print_path(reader_message::file_too_long, static_cast<long long>(most), path);
            return {};
        }
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace rhz
