#include "package/io/JsonFile.h"

#include "package/io/OutputFile.h"

namespace zantrell::nimbrel::package {

namespace fs = std::filesystem;

namespace {

fs::path DraftOf(fs::path path)
{
    return path += ".part";
}

bool Rename(fs::path const& from, fs::path const& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

} // namespace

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
