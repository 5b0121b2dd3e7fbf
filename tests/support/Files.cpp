/*
 * Creates and removes temporary folders, caps the size of files, and reads or writes whole files,
 * turning failures and short reads into exceptions.
 */
#include "support/Files.h"

#include <zlib.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // `mkdtemp` replaces the six X in place, so `name` holds the real path afterwards.
    std::string name = (fs::temp_directory_path() / "kpx-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr)
        throw std::runtime_error("cannot create " + name);
    path_ = name;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The overload with an error code, since a destructor must not throw.
    fs::remove_all(path_, ignored);
}

// By default the signal ends the process. It is ignored before the limit falls, so that a write
// that is too long fails with an error instead.
FileSizeLimit::FileSizeLimit(std::size_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &previousLimit_);
    // Only the soft limit changes; an unprivileged process could not raise the hard one again.
    rlimit const limit{bytes, previousLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previousLimit_);
    std::signal(SIGXFSZ, previousHandler_);
}

std::string ReadFile(fs::path const& path)
{
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::string ReadGzipFile(fs::path const& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        throw std::runtime_error("cannot open " + path.string());

    std::string bytes;
    std::array<char, 65536> chunk;
    int count = 0;
    while ((count = gzread(file, chunk.data(), chunk.size())) > 0)
        bytes.append(chunk.data(), count);

    // `gzread` passes plain files through unchanged, so this has to be asked, and before the file
    // is closed. `gzclose` then reports a stream that was cut off.
    bool const wasCompressed = gzdirect(file) == 0;
    if (gzclose(file) != Z_OK || count < 0 || !wasCompressed)
        throw std::runtime_error("not a whole gzip file: " + path.string());
    return bytes;
}

void WriteFile(fs::path const& path, std::string_view bytes)
{
    // Without the flush, an error on buffered bytes would surface only in the destructor,
    // unnoticed.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace support
