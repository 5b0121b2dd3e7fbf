/*
 * Turns an output folder into a map of bytes and lists how two such maps differ. Random GUIDs
 * change from run to run, so ranks replace them before the comparison; a reference to the wrong
 * GUID still shows, because its rank differs. Folders are not recorded, so an empty one makes no
 * difference.
 */
#include "system/Snapshot.h"

#include "support/Files.h"

#include <algorithm>
#include <cctype>

namespace system_test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRandomGuidShape = "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx";

// Hex digits of either case pass, but the hyphens and the 4 must match exactly. A text of another
// length fails, as does the short remainder at the end of a file.
bool IsRandomGuid(std::string_view text)
{
    return std::ranges::equal(text, kRandomGuidShape, [](unsigned char actual, unsigned char shape) {
        return shape == 'x' ? std::isxdigit(actual) != 0 : actual == shape;
    });
}

void RankGuids(std::string& text)
{
    constexpr std::size_t kLength = kRandomGuidShape.size();
    std::map<std::string, std::size_t> ranks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsRandomGuid(std::string_view(text).substr(at, kLength)))
            continue;
        // The rank is the map's size before the insertion, so GUIDs A, B, A become 0, 1, 0.
        // Filling with # keeps every later offset in place.
        std::string rank =
            std::to_string(ranks.try_emplace(text.substr(at, kLength), ranks.size()).first->second);
        rank.resize(kLength, '#');
        text.replace(at, kLength, rank);
    }
}

std::string FirstDifference(std::string const& expected, std::string const& actual)
{
    constexpr std::size_t kShown = 40;
    // If one text begins the other, this is the shorter length, where substr still gives an empty
    // string: abc expected and abcd found reports byte 3, [d] for [].
    std::size_t const at = std::ranges::mismatch(expected, actual).in1 - expected.begin();
    return "at byte " + std::to_string(at) + " stands [" + actual.substr(at, kShown) + "] for [" +
           expected.substr(at, kShown) + "]";
}

} // namespace

Snapshot TakeSnapshot(fs::path const& folder)
{
    Snapshot snapshot;
    for (fs::path const& path : fs::recursive_directory_iterator(folder)) {
        if (is_directory(path))
            continue;
        std::string& bytes = snapshot[path.lexically_relative(folder)] = support::ReadFile(path);
        if (path.filename() == "bubble.json" || path.filename() == "AECModelData.json")
            RankGuids(bytes);
    }
    return snapshot;
}

std::vector<std::string> Differences(Snapshot const& expected, Snapshot const& actual)
{
    std::vector<std::string> lines;
    for (auto const& [path, bytes] : expected) {
        if (!actual.contains(path))
            lines.push_back(path.string() + " is missing");
        else if (actual.at(path) != bytes)
            lines.push_back(path.string() + ": " + FirstDifference(bytes, actual.at(path)));
    }
    for (auto const& [path, bytes] : actual) {
        if (!expected.contains(path))
            lines.push_back(path.string() + " is surplus");
    }
    return lines;
}

} // namespace system_test
