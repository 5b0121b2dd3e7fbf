// Files named in UTF-8. A port to a system whose C library takes other names changes only these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace pdb {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using File = std::unique_ptr<std::FILE, CloseFile>;

/// Null on failure, and when an argument is null.
std::FILE* fopen_utf8(char const* path, char const* mode);

/// 1 or 0.
int file_exists_utf8(char const* path);

/// Hands the file's buffered bytes to the system and waits until they are on the disk, so that they last
/// through a crash of the machine. 1 or 0, which a null file gives.
int sync_file(std::FILE* file);

/// These answer -1 on failure, and for a null file.
std::int64_t file_size(std::FILE* file);
std::int64_t file_mtime(std::FILE* file);

/// The whole file, in a block that the caller frees; null when it is empty or cannot be read. `size` counts
/// the terminating NUL, if one is asked for, and is left alone when the file cannot be opened.
char* read_file_utf8(char const* path, int addTerminator, std::size_t* size);

} // namespace pdb
