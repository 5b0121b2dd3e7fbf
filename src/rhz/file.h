// All that the library asks of the file system. Paths are UTF-8, and are used as they stand.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

struct gzFile_s;

namespace rhz {

struct file_closer {
    std::unique_ptr<char[]> buffer; ///< The file's stdio buffer, which has to outlive it.

    void operator()(std::FILE* file) const;
};

struct gzip_closer {
    void operator()(gzFile_s* gzip) const;
};

using file_handle = std::unique_ptr<std::FILE, file_closer>;
using gzip_handle = std::unique_ptr<gzFile_s, gzip_closer>;

/// Opens a file with a buffer of 256 KiB. Null when it does not open.
file_handle open_file(char const* utf8_path, char const* utf8_mode);

/// Why a file to be read did not open.
enum class read_refusal { none = 0, missing = 1, not_regular = 2 };

/// Opens a file for reading as `open_file` does, but only a regular file: a FIFO, a device or a folder is
/// refused without waiting for anything. Null when it is refused or does not open; `refusal` says why.
file_handle open_regular_file(char const* utf8_path, read_refusal& refusal);

/// Opens a gzip handle on a descriptor of its own for `file`. Null when that fails.
gzip_handle open_gzip(std::FILE& file, char const* mode);

/// These answer whether the handle was open and its last bytes reached the file.
[[nodiscard]] bool close_file(file_handle file);
[[nodiscard]] bool close_gzip(gzip_handle gzip);

/// Waits until the file's bytes, those still in its buffer included, are on the disk, so that they last
/// through a crash of the machine. Its name in the folder is not; see `sync_folder`.
[[nodiscard]] bool sync_file(std::FILE& file);
/// Waits until the names in the folder are on the disk. The empty path is the working folder.
[[nodiscard]] bool sync_folder(char const* utf8_path);

/// -1 when the size cannot be had.
std::int64_t file_size(std::FILE& file);

bool path_exists(char const* utf8_path);
void remove_file(char const* utf8_path);

} // namespace rhz
