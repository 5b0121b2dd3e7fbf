/*
 * Writes in binary mode, so line ends stay as given, and goes through write, sync and close in
 * that order.
 */
#include "toolkit/TextFile.h"

#include "host/System.h"
#include "pdb/Utf8Files.h"

namespace QMX::ExporterUtil {

bool WriteTextFile(std::u16string_view path, std::string_view text)
{
    pdb::File file(pdb::fopen_utf8(ToUTF8(path).CStr(), "wb"));
    if (!file)
        return false;

    bool const written = text.empty() || std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    bool const synced = written && pdb::sync_file(file.get()) == 1;
    // release() gives up the handle, so that the destructor does not close it a second time.
    bool const closed = std::fclose(file.release()) == 0;
    if (!synced || !closed)
        IOUtil::RemoveFile(path);
    return synced && closed;
}

} // namespace QMX::ExporterUtil
