#include "rhz/file.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace rhz {
namespace {

constexpr std::size_t kFileBufferSize = 256 * 1024;

} // namespace

void file_closer::operator()(std::FILE* file) const
{
    std::fclose(file);
}

void gzip_closer::operator()(gzFile_s* gzip) const
{
    gzclose(gzip);
}

file_handle open_file(char const* utf8_path, char const* utf8_mode)
{
    file_handle file(std::fopen(utf8_path, utf8_mode));
    if (!file)
        return file;

    // glibc ignores the size unless it is handed the memory too.
    std::unique_ptr<char[]>& buffer = file.get_deleter().buffer;
    buffer = std::make_unique_for_overwrite<char[]>(kFileBufferSize);
    std::setvbuf(file.get(), buffer.get(), _IOFBF, kFileBufferSize);
    return file;
}

gzip_handle open_gzip(std::FILE& file, char const* mode)
{
    int const descriptor = dup(fileno(&file));
    if (descriptor < 0)
        return nullptr;

    gzip_handle gzip(gzdopen(descriptor, mode));
    if (!gzip)
        close(descriptor);
    return gzip;
}

bool close_file(file_handle file)
{
    return file && !std::ferror(file.get()) && std::fclose(file.release()) == 0;
}

bool close_gzip(gzip_handle gzip)
{
    return gzip && gzclose(gzip.release()) == Z_OK;
}

std::int64_t file_size(std::FILE& file)
{
    struct stat status = {};
    return fstat(fileno(&file), &status) == 0 ? status.st_size : -1;
}

bool path_exists(char const* utf8_path)
{
    return access(utf8_path, F_OK) == 0;
}

void remove_file(char const* utf8_path)
{
    unlink(utf8_path);
}

} // namespace rhz
