/*
 * Adapts file handles to the stream interfaces. A file that did not open reads and writes 0 bytes.
 */
#include "rhz/file_stream.h"

#include "rhz/limits.h"
#include "rhz/reader_log.h"

#include <utility>

namespace rhz {

file_os::file_os(char const* path) : file_(open_file(path, "wb")) {}

std::size_t file_os::write(void const* data, std::size_t count)
{
    return file_ && count != 0 ? std::fwrite(data, 1, count, file_.get()) : 0;
}

bool file_os::sync()
{
    return file_ && sync_file(*file_);
}

bool file_os::close()
{
    // The move leaves `file_` null, so the stream counts as closed even if closing failed.
    return close_file(std::move(file_));
}

file_is::file_is(char const* path)
{
    read_refusal refusal = read_refusal::none;
    file_ = open_regular_file(path, refusal);
    // Only this refusal is logged; a missing file shows through is_open alone.
    if (refusal == read_refusal::not_regular)
        reader_log(0, kMaxFileMessageBytes, reader_message::stream_items_left_out)
            .print_path(reader_message::not_a_regular_file, path);
}

std::size_t file_is::read(void* data, std::size_t count)
{
    return file_ && count != 0 ? std::fread(data, 1, count, file_.get()) : 0;
}

bool write_file(char const* path, void const* data, std::size_t size)
{
    file_os file(path);
    if (!file.is_open())
        return false;

    // The count can be ignored, because a failed write marks the file and close then answers
    // false.
    file.write(data, size);
    bool const synced = file.sync();
    // close stands first so that it runs even after a failed sync, before the file is removed.
    if (file.close() && synced)
        return true;

    remove_file(path);
    return false;
}

} // namespace rhz
