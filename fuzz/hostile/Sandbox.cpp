/*
 * Lays out the folders that conversions work in, hands out file names that lead to good, unusable
 * or outside files, and tells afterwards whether a conversion strayed. The layout and the check
 * depend on each other: a new entry in the root changes the count that IsBreached expects.
 */
#include "hostile/Sandbox.h"

#include "support/Images.h"

#include <algorithm>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

constexpr char const* kImages[] = {"wood.png", "maps/wood.png", "a b%20+#?é.png", "bubble.json"};
// One is empty, one does not exist, one is a folder, the empty name leads to the folder itself,
// and the last is not valid UTF-8.
constexpr char const* kUnusableFiles[] = {"empty.png", "absent.png", "maps", "", "\xFF.png"};
constexpr char const* kEscapes[] = {"../forbidden",  "maps/../../forbidden", "..\\forbidden",
                                    "../../new.png", "../../../new.png",     ".."};
constexpr char kForbiddenContent[] = "forbidden";

std::string AnyFileName(Choices& in)
{
    return in.Hostile() ? in.OneFrom(kUnusableFiles) : in.OneFrom(kImages);
}

bool IsForbiddenFile(fs::directory_entry const& entry)
{
    // The size is compared first, so few files are read. The 1 taken off is the closing null that
    // sizeof counts: 10 - 1 = 9 bytes.
    return entry.is_regular_file() && entry.file_size() == sizeof kForbiddenContent - 1 &&
           support::ReadFile(entry) == kForbiddenContent;
}

} // namespace

Sandbox::Sandbox()
{
    fs::create_directories(TextureFolder() / "maps");
    for (char const* name : kImages)
        support::WriteFile(TextureFolder() / name, support::SmallPng());
    support::WriteFile(TextureFolder() / "empty.png", "");
    support::WriteFile(root_ / "forbidden", kForbiddenContent);
}

fs::path Sandbox::FreshOutputFolder() const
{
    fs::remove_all(OutputFolder());
    fs::create_directory(OutputFolder());
    return OutputFolder();
}

std::string Sandbox::AnyTexturePath(Choices& in) const
{
    return TextureFolder() / (in.OneIn(4) ? "moved" : "") / AnyFileName(in);
}

std::string Sandbox::AnyTextureName(Choices& in)
{
    return in.OneIn(4) ? in.OneFrom(kEscapes) : AnyFileName(in);
}

bool Sandbox::IsBreached() const
{
    // The library, the forbidden file and the output folder. FreshOutputFolder must have run
    // before, or the count is two and counts as a breach.
    constexpr int kOwnEntries = 3;
    return std::distance(fs::directory_iterator(root_.Path()), {}) != kOwnEntries ||
           std::any_of(fs::recursive_directory_iterator(OutputFolder()), {}, IsForbiddenFile);
}

} // namespace fuzz
