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

} // namespace

std::string DraftNameOf(std::string_view fileName)
{
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(HashOf(fileName)));
    return std::string(hex) + ".part";
}

bool PrepareJsonFile(fs::path const& path)
{
    return RemoveFile(path) && OutputFile(DraftOf(path)).Close() && RemoveFile(DraftOf(path));
}

bool WriteJsonFile(fs::path const& path, std::function<void(JsonWriter&)> const& writeMembers)
{
    fs::path const draft = DraftOf(path);
    OutputFile file(draft);
    JsonWriter json(file);
    writeMembers(json.BeginObject());
    json.EndObject().Flush();
    file.Write("\n");
    if (file.Close() && Rename(draft, path))
        return true;

    RemoveFile(draft);
    RemoveFile(path);
    return false;
}

} // namespace zantrell::nimbrel::package
