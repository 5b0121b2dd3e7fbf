/*
 * Gathers small writes in a fixed stage and hands it to zlib when it is full, or at the close. One
 * flag, `accepting_`, carries the state: it is set when the file opens, cleared by the first
 * failure or by closing, and never set again. Since compression lags behind writing, only `close`
 * can tell whether the content arrived.
 */
#include "rhz/gzip_stream.h"

#include "rhz/log.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace rhz {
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
    // A write may straddle stages: with 16380 bytes staged, 10 more are split into 4, which fill
    // the stage and compress it, and 6 for the next.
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
    // An earlier failure has already cleared the flag and been logged, so it is not reported
    // twice.
    if (accepting_ && !(synced && closed))
        fail();
    // A second call answers false, also after a successful first one; the destructor's call then
    // logs nothing.
    return std::exchange(accepting_, false);
}

void gzip_os::compress_staged()
{
    auto const count = static_cast<unsigned>(std::exchange(staged_, 0));
    // `compressed_` never exceeds the bound, so this cannot wrap. A stage that does not fit is
    // dropped whole.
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

} // namespace rhz
