// Where the export's bytes go.
#pragma once

#include "pdb/Exceptions.h"
#include "pdb/Utf8Files.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pdb {

class Writer {
public:
    virtual ~Writer() = default;

    /// Writes all the bytes and answers their count, or throws.
    virtual std::size_t Write(void const* bytes, std::size_t count) = 0;

    /// The file that a failure is blamed on; empty when there is none.
    virtual std::string Path() const { return {}; }

    /// A null text throws `WriterException`.
    std::size_t WriteString(char const* text);
};

/// Every failure throws `FileWriterException`. The file is known to be whole, and on the disk, only once
/// `Close` has returned; the destructor closes it without a word.
class FileWriter final : public Writer {
public:
    explicit FileWriter(std::string path);

    std::size_t Write(void const* bytes, std::size_t count) override;
    std::string Path() const override { return path_; }
    void Close();

private:
    std::string path_;
    std::vector<char> buffer_; ///< Lent to the file, so it is declared first and outlives it.
    File file_;
};

class MemoryWriter final : public Writer {
public:
    std::size_t Write(void const* bytes, std::size_t count) override;

    char const* Data() const { return bytes_.data(); }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

} // namespace pdb
