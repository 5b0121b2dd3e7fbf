#include "package/io/JsonFile.h"

#include "package/io/OutputFile.h"

#include <cstdint>
#include <cstdio>

namespace zantrell::nimbrel::package {

namespace fs = std::filesystem;

namespace {

/// FNV-1a: two names in one folder share a draft only by a chance of one in 2^64.
std::uint64_t HashOf(std::string_view text)
{
    std::uint64_t hash = 0xCBF29CE484222325;
    for (char const byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3;
    }
    return hash;
}

fs::path DraftOf(fs::path const& path)
{
    return path.parent_path() / DraftNameOf(path.filename().string());
}

bool Rename(fs::path const& from, fs::path const& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

/// The file may vouch for others in its folder, such as a manifest for its packages, so they and their names
/// reach the disk before it appears; and its own name after that.
bool MoveIntoPlace(OutputFile& draftFile, fs::path const& draft, fs::path const& path)
{
    fs::path const folder = path.parent_path();
    if (!draftFile.Close())
        return false;
    if (!SyncFolder(folder))
        return false;
    if (!Rename(draft, path))
        return false;
    return SyncFolder(folder);
}

} // namespace

std::string DraftNameOf(std::string_view fileName)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(HashOf(fileName)));
    return std::string(hex) + ".part";
}

bool PrepareJsonFile(fs::path const& path)
{
    if (!RemoveFile(path))
        return false;
    fs::path const draft = DraftOf(path);
    // Closed by its destructor, without waiting for a disk that it is removed from at once.
    bool const canCreate = OutputFile(draft).Good();
    return RemoveFile(draft) && canCreate;
}

bool WriteJsonFile(fs::path const& path, std::function<void(JsonWriter&)> const& writeMembers)
{
    fs::path const draft = DraftOf(path);
    OutputFile file(draft);
    JsonWriter json(file);
    writeMembers(json.BeginObject());
    json.EndObject().Flush();
    file.Write("\n");
    if (MoveIntoPlace(file, draft, path))
        return true;

    RemoveFile(draft);
    RemoveFile(path);
    return false;
}

} // namespace zantrell::nimbrel::package
