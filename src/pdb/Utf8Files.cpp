/*
 * Wraps stdio and POSIX file calls so that null arguments and failures come back as null, 0 or -1.
 * Paths reach the system byte for byte.
 */
#include "pdb/Utf8Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace pdb {

namespace {

std::optional<struct stat> StatusOf(std::FILE* file)
{
    struct stat status = {};
    // The null test comes first because fileno needs an open file.
    if (file == nullptr || fstat(fileno(file), &status) != 0)
        return std::nullopt;
    return status;
}

} // namespace

std::FILE* fopen_utf8(char const* path, char const* mode)
{
    return path != nullptr && mode != nullptr ? std::fopen(path, mode) : nullptr;
}

int file_exists_utf8(char const* path)
{
    return path != nullptr && access(path, F_OK) == 0 ? 1 : 0;
}

int sync_file(std::FILE* file)
{
    // fsync covers only what the system already has, so stdio's buffer must be flushed first.
    return file != nullptr && std::fflush(file) == 0 && fsync(fileno(file)) == 0 ? 1 : 0;
}

std::int64_t file_size(std::FILE* file)
{
    auto const status = StatusOf(file);
    return status ? status->st_size : -1;
}

std::int64_t file_mtime(std::FILE* file)
{
    auto const status = StatusOf(file);
    return status ? status->st_mtime : -1;
}

char* read_file_utf8(char const* path, int addTerminator, std::size_t* size)
{
    File const file(fopen_utf8(path, "rb"));
    if (!file || size == nullptr)
        return nullptr;

    *size = 0;
    std::int64_t const length = file_size(file.get());
    // This covers both an empty file and the -1 of a failed size query.
    if (length <= 0)
        return nullptr;

    auto const count = static_cast<std::size_t>(length);
    // calloc zeroes the extra byte, which becomes the terminator: a file of 10 bytes gives a size
    // of 11.
    std::size_t const blockSize = addTerminator != 0 ? count + 1 : count;
    auto* const block = static_cast<char*>(std::calloc(blockSize, 1));
    // A short read, as when the file shrinks meanwhile, counts as failure and leaves `*size` at 0.
    if (block == nullptr || std::fread(block, 1, count, file.get()) != count) {
        std::free(block);
        return nullptr;
    }
    *size = blockSize;
    return block;
}

} // namespace pdb
