#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace zantrell::nimbrel::package {

/// Removes a file but never a folder. True when nothing is left at the path.
bool RemoveFile(std::filesystem::path const& path);

/// Waits until the folder's entries are on the disk, so that the files named there last through a crash of
/// the machine. The empty path is the working folder.
[[nodiscard]] bool SyncFolder(std::filesystem::path const& folder);

/// A new file, in place of any at its path. It remembers its first error and reports it on `Close`.
class OutputFile {
public:
    explicit OutputFile(std::filesystem::path const& path);

    /// The buffer moves with the file that it is lent to, and the file moved from is not good: its `Close`
    /// answers false. Assignment would free the buffer of the file that it replaces before closing that file,
    /// whose last bytes would then be flushed out of freed memory.
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;

    void Write(std::string_view bytes);
    bool Good() const { return good_; }

    /// True when every byte has been written and has reached the disk. Its folder's entry has not; see
    /// `SyncFolder`. The destructor closes without waiting for the disk.
    [[nodiscard]] bool Close();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<char[]> buffer_; ///< Lent to the file, so it is declared first and outlives it.
    std::unique_ptr<std::FILE, Closer> file_;
    bool good_ = false;
};

} // namespace zantrell::nimbrel::package
