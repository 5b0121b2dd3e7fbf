/*
 * Copies texture files into the package's folder and keeps a record of each. `Add` asks `Copy`
 * once for each pair of path and name and remembers the answer, a null included, so a failed copy
 * is not tried again. `Copy` picks a free file name, finds the image type from the first bytes and
 * writes the file in chunks. `SyncFolder` does nothing until a copy was begun.
 */
#include "package/store/TextureStore.h"

#include "package/io/OutputFile.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace zantrell::nimbrel::package {

namespace fs = std::filesystem;

namespace {

constexpr char kFolder[] = "textures/";
/// Leaves room for a number within the 255 bytes that file systems allow.
constexpr std::size_t kLongestFileName = 200;

/// The last part of the name, which cannot lead out of a folder.
std::string SafeFileName(std::string const& name)
{
    // Without a separator, `find_last_of` gives `npos`, and adding 1 wraps to 0, so the whole name
    // is kept.
    std::string safe = core::string::WellFormed(name.substr(name.find_last_of("/\\") + 1));
    // Keeps the end, where the extension is. The cut counts bytes and may split a character, hence
    // the second `WellFormed`.
    if (safe.size() > kLongestFileName)
        safe = core::string::WellFormed(safe.substr(safe.size() - kLongestFileName));
    // Compared as unsigned, since bytes from 0x80 up can be negative as `char` and would be
    // replaced too.
    std::ranges::replace_if(
        safe, [](unsigned char byte) { return byte < ' '; }, '_');
    return safe.find_first_not_of('.') == std::string::npos ? "texture" : safe;
}

/// Goes by the content, as a name's extension may lie.
char const* MimeTypeOf(std::istream& source)
{
    std::array<char, 8> bytes{};
    source.read(bytes.data(), bytes.size());
    // A file shorter than eight bytes leaves the stream failed, and neither the rewind nor the
    // copying would work then.
    source.clear();
    source.seekg(0);

    std::string_view const start(bytes.data(), bytes.size());
    if (start == "\x89PNG\r\n\x1A\n")
        return "image/png";
    return start.starts_with("\xFF\xD8\xFF") ? "image/jpeg" : nullptr;
}

/// Answers whether all that could be read was written; the stream tells whether that was everything.
bool WriteCopy(std::istream& source, fs::path const& path)
{
    std::error_code ignored;
    fs::create_directory(path.parent_path(), ignored);

    OutputFile copy(path);
    std::array<char, 16384> chunk;
    while (source && copy.Good()) {
        source.read(chunk.data(), chunk.size());
        copy.Write({chunk.data(), static_cast<std::size_t>(source.gcount())});
    }
    return copy.Close();
}

} // namespace

TextureRecord const* TextureStore::Add(std::string const& path, std::string const& name)
{
    if (!folder_.IsOpen())
        return nullptr;
    auto const [entry, isNew] = byPathAndName_.try_emplace({path, name});
    if (isNew)
        entry->second = Copy(path, name);
    return entry->second;
}

TextureRecord const* TextureStore::Copy(std::string const& path, std::string const& name)
{
    std::error_code error;
    std::ifstream source;
    if (fs::is_regular_file(path, error))
        source.open(path, std::ios::binary);
    if (!source.is_open())
        return nullptr;

    TextureRecord record{name, kFolder + UnusedFileName(name), MimeTypeOf(source)};
    fs::path const target = folder_.PathOf(record.file);
    // When the source already is the target, writing would destroy what is being read, so the file
    // is only recorded.
    bool const isInPlace = !fs::is_symlink(target, error) && fs::equivalent(path, target, error);
    if (isInPlace)
        return &records_.emplace_back(std::move(record));

    hasCopied_ = true;
    // A read error drops the copy too, but only a failed write is noted in the folder.
    if (folder_.Check(WriteCopy(source, target), record.file) && !source.bad())
        return &records_.emplace_back(std::move(record));

    RemoveFile(target);
    return nullptr;
}

void TextureStore::SyncFolder() const
{
    if (hasCopied_)
        folder_.Check(package::SyncFolder(folder_.PathOf(kFolder)), kFolder);
}

std::string TextureStore::UnusedFileName(std::string const& name)
{
    fs::path const wanted = SafeFileName(name);
    std::size_t& uses = fileNameUses_[wanted.string()];
    if (++uses == 1)
        return wanted.string();

    // The second `wood.png` becomes `wood-2.png`, or `wood-3.png` if that is taken. The numbered
    // name is entered as used, so a later texture that really bears it gets another.
    for (;; ++uses) {
        std::string numbered =
            wanted.stem().string() + "-" + std::to_string(uses) + wanted.extension().string();
        if (fileNameUses_.try_emplace(numbered, 1).second)
            return numbered;
    }
}

} // namespace zantrell::nimbrel::package
