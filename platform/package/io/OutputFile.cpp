#include "package/io/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <utility>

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

bool SyncFolder(fs::path const& folder)
{
    int const descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool const synced = fsync(descriptor) == 0;
    bool const closed = close(descriptor) == 0;
    return closed && synced;
}

// Removing the old file first keeps the bytes from following a link out of the folder.
OutputFile::OutputFile(fs::path const& path) : buffer_(new char[kBufferSize])
{
    if (RemoveFile(path))
        file_.reset(std::fopen(path.c_str(), "wb"));
    good_ = file_ != nullptr;
    if (good_)
        std::setvbuf(file_.get(), buffer_.get(), _IOFBF, kBufferSize);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : buffer_(std::move(other.buffer_)), file_(std::move(other.file_)),
      good_(std::exchange(other.good_, false))
{}

void OutputFile::Write(std::string_view bytes)
{
    if (good_ && !bytes.empty())
        good_ = file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
}

bool OutputFile::Close()
{
    if (!file_)
        return good_;

    // Bytes that the system has only cached can still be lost to a crash of the machine.
    if (good_)
        good_ = std::fflush(file_.get()) == 0 && fsync(fileno(file_.get())) == 0;
    if (std::fclose(file_.release()) != 0)
        good_ = false;
    return good_;
}

} // namespace zantrell::nimbrel::package
