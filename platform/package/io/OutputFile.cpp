#include "package/io/OutputFile.h"

namespace zantrell::nimbrel::package {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

bool RemoveFile(fs::path const& path)
{
    std::error_code error;
    fs::file_type const type = fs::symlink_status(path, error).type();
    return type == fs::file_type::not_found || (type != fs::file_type::directory && fs::remove(path, error));
}

// Removing the old file first keeps the bytes from following a link out of the folder.
OutputFile::OutputFile(fs::path const& path)
    : buffer_(new char[kBufferSize]), file_(RemoveFile(path) ? std::fopen(path.c_str(), "wb") : nullptr),
      good_(file_ != nullptr)
{
    if (good_)
        std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kBufferSize);
}

void OutputFile::Write(std::string_view bytes)
{
    if (good_ && !bytes.empty())
        good_ = file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool OutputFile::Close()
{
    if (file_ && std::fclose(file_.release()) != 0)
        good_ = false;
    return good_;
}

} // namespace zantrell::nimbrel::package
