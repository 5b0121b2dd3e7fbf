// What the export throws.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace pdb {

class WriterException : public std::runtime_error {
public:
    explicit WriterException(std::string const& detail) : runtime_error("WriterException: " + detail) {}

    static WriterException NullPointer() { return WriterException("Failed to write (null pointer)"); }
};

/// An exported file could not be created, or not be written whole.
class FileWriterException : public std::runtime_error {
public:
    FileWriterException(std::string const& detail, std::string path)
        : runtime_error("FileWriterException: " + detail), path_(std::move(path))
    {}

    static FileWriterException WriteFailed(std::string path)
    {
        return {"Failed to write to property database serialization file", std::move(path)};
    }

    static FileWriterException PackTooLarge(std::string path)
    {
        return {"Property pack too large for its 32-bit index", std::move(path)};
    }

    /// The file as it was opened: the export's folder, "/" and the name. Empty for an export to memory.
    std::string const& Path() const { return path_; }

    std::string FileName() const { return path_.substr(path_.rfind('/') + 1); }

private:
    std::string path_;
};

} // namespace pdb
