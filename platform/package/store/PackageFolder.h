#pragma once

#include "package/Types.h"

#include <filesystem>
#include <string>
#include <utility>

namespace zantrell::nimbrel::package {

/// Where a package's files go, whether they may be written, and the first of them that failed.
class PackageFolder {
public:
    explicit PackageFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path PathOf(std::string const& name) const { return path_ / name; }

    bool IsOpen() const { return isOpen_; }
    void SetOpen(bool isOpen) { isOpen_ = isOpen; }

    /// Notes how writing a file went, and passes the result on.
    bool Check(bool isWhole, std::string const& name)
    {
        if (!isWhole && failedFile_.empty())
            failedFile_ = PathOf(name).string();
        return isWhole;
    }

    UTF8String const& FailedFile() const { return failedFile_; }

private:
    std::filesystem::path path_;
    bool isOpen_ = false;
    UTF8String failedFile_;
};

} // namespace zantrell::nimbrel::package
