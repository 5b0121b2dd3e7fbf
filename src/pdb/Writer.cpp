/*
 * Sends bytes to a file or into memory behind one interface. FileWriter buffers its output, so
 * success is settled only in Close.
 */
#include "pdb/Writer.h"

#include <cstring>
#include <utility>

namespace pdb {

namespace {

constexpr std::size_t kFileBufferSize = 65536;

} // namespace

std::size_t Writer::WriteString(char const* text)
{
    if (text == nullptr)
        throw WriterException::NullPointer();
    return Write(text, std::strlen(text));
}

FileWriter::FileWriter(std::string path) : path_(std::move(path)), buffer_(kFileBufferSize)
{
    file_.reset(fopen_utf8(path_.c_str(), "wb"));
    if (!file_)
        throw FileWriterException("Failed to create property database serialization file", path_);
    // setvbuf has to come before the first write to the stream.
    std::setvbuf(file_.get(), buffer_.data(), _IOFBF, buffer_.size());
}

std::size_t FileWriter::Write(void const* bytes, std::size_t count)
{
    if (!file_ || (count > 0 && std::fwrite(bytes, 1, count, file_.get()) != count))
        throw FileWriterException::WriteFailed(path_);
    return count;
}

void FileWriter::Close()
{
    if (!file_)
        return;
    // ferror recalls writes that failed earlier. The sync needs the file still open, so it
    // precedes fclose.
    bool const whole = std::ferror(file_.get()) == 0 && sync_file(file_.get()) == 1;
    // release keeps the destructor from closing the file again. Later writes throw, and a second
    // Close does nothing.
    bool const closed = std::fclose(file_.release()) == 0;
    if (!closed || !whole)
        throw FileWriterException::WriteFailed(path_);
}

std::size_t MemoryWriter::Write(void const* bytes, std::size_t count)
{
    bytes_.append(static_cast<char const*>(bytes), count);
    return count;
}

} // namespace pdb
