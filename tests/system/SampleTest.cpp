/*
 * Makes one undisturbed conversion before each test, as the measure for the test's own runs. The
 * callbacks run in a forked child whose memory the test does not share, so they write to log
 * files, which are read back once the child has ended. Snapshot, openings, synced paths and object
 * count thus all describe the same run.
 */
#include "system/SampleTest.h"

#include "package/io/JsonFile.h"
#include "support/Manifest.h"
#include "support/WholeOutput.h"

#include <fstream>

namespace system_test {
namespace {

namespace fs = std::filesystem;

// A path opened again moves to its last opening, while the count runs over every line: a log of a,
// b, a gives b with 1 and a with 2.
std::vector<WrittenFile> ReadLastOpenings(fs::path const& log)
{
    std::vector<WrittenFile> files;
    std::ifstream lines(log);
    std::size_t opening = 0;
    for (std::string path; std::getline(lines, path); ++opening) {
        std::erase_if(files, [&](WrittenFile const& file) { return file.path == path; });
        files.push_back({path, opening});
    }
    return files;
}

std::vector<fs::path> ReadPaths(fs::path const& log)
{
    std::vector<fs::path> paths;
    std::ifstream lines(log);
    for (std::string path; std::getline(lines, path);)
        paths.emplace_back(path);
    return paths;
}

} // namespace

// Compares the path with the draft name of each clean file, so a draft whose lasting file is not
// in the snapshot comes back unchanged.
fs::path SampleTest::LastingPathOf(fs::path const& path) const
{
    for (auto const& [file, bytes] : cleanFiles_) {
        if (file.parent_path() / zantrell::nimbrel::package::DraftNameOf(file.filename().string()) == path)
            return file;
    }
    return path;
}

void SampleTest::SetUp()
{
    support::TempFolder const output;
    support::TempFolder const logs;
    std::size_t consumed = 0;
    Interference const logging{.afterObject = [&](std::size_t count) { consumed = count; },
                               .beforeWriting =
                                   [&](fs::path const& path) {
                                       std::ofstream(logs / "files", std::ios::app) << path.string() << '\n';
                                   },
                               .syncFails =
                                   [&](fs::path const& path) {
                                       std::ofstream(logs / "synced", std::ios::app) << path.string() << '\n';
                                       // False lets the real sync go ahead.
                                       return false;
                                   },
                               .beforeManifest = [&] { std::ofstream(logs / "objects") << consumed; }};

    // A fatal failure in SetUp keeps the test body from running without its measurements.
    ASSERT_EQ(Convert(output.Path(), logging), Ending::Finished);
    ASSERT_EQ(support::Manifest(output.Path()).status, "success");
    ASSERT_EQ(support::FindDamage(output.Path(), ""), "");

    cleanFiles_ = TakeSnapshot(output.Path());
    writtenFiles_ = ReadLastOpenings(logs / "files");
    syncedPaths_ = ReadPaths(logs / "synced");
    objectCount_ = std::stoul(support::ReadFile(logs / "objects"));
}

} // namespace system_test
