// Real files for tests, benchmarks and fuzzers.
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(TempFolder const&) = delete;
    TempFolder& operator=(TempFolder const&) = delete;

    std::filesystem::path const& Path() const { return path_; }

    /// The path of a file in the folder; an empty name gives the folder with a trailing "/".
    std::string operator/(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// While it lives no file of this process grows beyond a size, as on a disk that has filled up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(FileSizeLimit const&) = delete;
    FileSizeLimit& operator=(FileSizeLimit const&) = delete;

private:
    rlimit previousLimit_{};
    void (*previousHandler_)(int);
};

/// These throw when the file is missing, cannot be written, or is not one whole gzip stream.
std::string ReadFile(std::filesystem::path const& path);
std::string ReadGzipFile(std::filesystem::path const& path);
void WriteFile(std::filesystem::path const& path, std::string_view bytes);

} // namespace support
