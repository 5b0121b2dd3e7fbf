/*
 * Wraps stdio, zlib and POSIX calls in owning handles and plain answers. Opened files carry a
 * large buffer inside their handle's deleter. Closing reports whether the data got through, which
 * letting a handle go does not, so writers should close explicitly.
 */
#include "rhz/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace rhz {

void file_closer::operator()(std::FILE* file) const
{
    std::fclose(file);
}

void gzip_closer::operator()(gzFile_s* gzip) const
{
    gzclose(gzip);
}

namespace {

constexpr std::size_t kFileBufferSize = 256 * 1024;

/// Gives the file its buffer.
file_handle buffered(file_handle file)
{
    if (!file)
        return file;

    // glibc ignores the size unless it is handed the memory too.
    std::unique_ptr<char[]>& buffer = file.get_deleter().buffer;
    // The buffer lives in the deleter, so it moves along with the handle and is freed only after
    // the file is closed.
    buffer = std::make_unique_for_overwrite<char[]>(kFileBufferSize);
    std::setvbuf(file.get(), buffer.get(), _IOFBF, kFileBufferSize);
    return file;
}

} // namespace

file_handle open_file(char const* utf8_path, char const* utf8_mode)
{
    return buffered(file_handle(std::fopen(utf8_path, utf8_mode)));
}

file_handle open_regular_file(char const* utf8_path, read_refusal& refusal)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer; what the descriptor is gets asked after.
    int const descriptor = open(utf8_path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Set up front, this answer holds for each failure below that does not choose another.
    refusal = read_refusal::missing;
    if (descriptor < 0)
        return nullptr;

    struct stat status = {};
    bool const known = fstat(descriptor, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        refusal = known ? read_refusal::not_regular : read_refusal::missing;
        close(descriptor);
        return nullptr;
    }

    // Non-blocking mode was wanted only for the opening, so it is cleared before stdio reads from
    // the descriptor.
    int const flags = fcntl(descriptor, F_GETFL);
    std::FILE* const file = flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != -1
                                ? fdopen(descriptor, "rb")
                                : nullptr;
    if (!file) {
        // No FILE took over the descriptor, so it must be closed here.
        close(descriptor);
        return nullptr;
    }
    refusal = read_refusal::none;
    return buffered(file_handle(file));
}

gzip_handle open_gzip(std::FILE& file, char const* mode)
{
    // gzclose closes its descriptor, so it gets a duplicate and `file` stays open. Both share one
    // file position.
    int const descriptor = dup(fileno(&file));
    if (descriptor < 0)
        return nullptr;

    gzip_handle gzip(gzdopen(descriptor, mode));
    // A failed gzdopen leaves the descriptor to the caller.
    if (!gzip)
        close(descriptor);
    return gzip;
}

bool close_file(file_handle file)
{
    if (!file)
        return false;
    // The error flag is gone after fclose, which itself does not report earlier failed writes.
    bool const failed_before = std::ferror(file.get()) != 0;
    // release gives up only the pointer. The buffer stays in `file` until the function returns, so
    // the last flush can still use it.
    bool const closed = std::fclose(file.release()) == 0;
    return closed && !failed_before;
}

bool close_gzip(gzip_handle gzip)
{
    return gzip && gzclose(gzip.release()) == Z_OK;
}

bool sync_file(std::FILE& file)
{
    return std::fflush(&file) == 0 && fsync(fileno(&file)) == 0;
}

bool sync_folder(char const* utf8_path)
{
    // O_DIRECTORY makes the opening fail for anything but a folder.
    int const descriptor = open(*utf8_path != '\0' ? utf8_path : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool const synced = fsync(descriptor) == 0;
    // The descriptor is closed even when the sync failed.
    bool const closed = close(descriptor) == 0;
    return closed && synced;
}

std::int64_t file_size(std::FILE& file)
{
    struct stat status = {};
    return fstat(fileno(&file), &status) == 0 ? status.st_size : -1;
}

bool path_exists(char const* utf8_path)
{
    // access follows symbolic links, so a dangling link counts as absent.
    return access(utf8_path, F_OK) == 0;
}

void remove_file(char const* utf8_path)
{
    // The result is dropped, so a file that cannot be removed stays without notice.
    unlink(utf8_path);
}

} // namespace rhz
