/*
 * Turns a file on disk into a gzip file beside it and then deletes the original. Data passes
 * through one chunk buffer from the source into zlib, and the outcome travels back as an optional
 * byte count, where nullopt stands for a failure. The original is removed only after the
 * compressed copy has been finished, synced and closed; on a failure the copy is removed instead.
 */
#include "rhz/gzip_file.h"

#include "rhz/file.h"
#include "rhz/log.h"

#include <zlib.h>

#include <optional>
#include <utility>
#include <vector>

namespace rhz {
namespace {

constexpr std::size_t kCompressChunkSize = 65536;

void report_gzip_error(gzFile_s& gzip)
{
    int code = Z_OK;
    log_message("gzip error: %s\n", gzerror(&gzip, &code));
}

/// The number of bytes copied, when that is all of the source.
std::optional<u64> copy_chunks(std::FILE& source, gzFile_s& gzip)
{
    std::vector<char> chunk(kCompressChunkSize);
    u64 size = 0;
    while (std::size_t const count = std::fread(chunk.data(), 1, chunk.size(), &source)) {
        // A chunk has at most 65536 bytes, so the count fits both casts.
        if (gzwrite(&gzip, chunk.data(), static_cast<unsigned>(count)) != static_cast<int>(count)) {
            report_gzip_error(gzip);
            return std::nullopt;
        }
        size += count;
    }
    // fread answers 0 at the end and on an error alike; without this check a source that breaks
    // off would pass as complete.
    if (std::ferror(&source)) {
        log_message("gzip error: %s\n", "the source cannot be read");
        return std::nullopt;
    }
    return size;
}

/// The size of the source, when the destination holds all of it, on the disk, and is closed.
std::optional<u64> compress_whole(file_handle source, file_handle destination)
{
    gzip_handle gzip = open_gzip(*destination, "w");
    if (!gzip) {
        log_message("gzip error: %s\n", "the compressor cannot be started");
        return std::nullopt;
    }
    // The level applies to data compressed from here on, so it is set before the first chunk.
    gzsetparams(gzip.get(), Z_BEST_COMPRESSION, Z_DEFAULT_STRATEGY);

    std::optional<u64> const size = copy_chunks(*source, *gzip);
    // Closing the gzip handle writes the remaining compressed data and the trailer, so the sync
    // must come after it and while the file is still open. The file is closed whether or not the
    // earlier steps succeeded.
    bool const finished = close_gzip(std::move(gzip));
    bool const synced = finished && sync_file(*destination);
    bool const closed = close_file(std::move(destination));
    if (!closed || !finished) {
        log_message("failed gzclose");
        return std::nullopt;
    }
    if (!synced) {
        log_message("gzip error: %s\n", "the file cannot be brought to the disk");
        return std::nullopt;
    }
    return size;
}

} // namespace

std::string compressed_name(char const* name)
{
    return std::string(name) + ".gz";
}

std::string gzipFile(char const* folder, char const* name, u64* usize)
{
    std::string const gzip_name = compressed_name(name);
    std::string const source_path = std::string(folder) + name;
    std::string const destination_path = folder + gzip_name;
    if (usize)
        *usize = 0;

    file_handle source = open_file(source_path.c_str(), "rb");
    // Opened only once the source is open, so a missing source does not truncate a .gz file that
    // already exists.
    file_handle destination = source ? open_file(destination_path.c_str(), "wb") : nullptr;
    if (!destination) {
        log_message("gzipFile() failed to open or create file %s", source_path.c_str());
        return {};
    }

    std::optional<u64> const size = compress_whole(std::move(source), std::move(destination));
    if (!size) {
        remove_file(destination_path.c_str());
        return {};
    }

    remove_file(source_path.c_str());
    if (usize)
        *usize = *size;
    return gzip_name;
}

} // namespace rhz
