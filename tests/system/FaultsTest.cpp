// Whatever happens to the disk or the process, no manifest says "success" over files that are not whole.

#include "support/Conversion.h"
#include "system/SampleTest.h"

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <set>

namespace system_test {
namespace {

namespace fs = std::filesystem;
using support::FileSizeLimit;
using support::TempFolder;
using testing::Contains;
using testing::IsEmpty;

constexpr char kManifest[] = "bubble.json";

/// The path that a file has in common with its uncompressed form.
fs::path KindOf(fs::path path)
{
    return path.extension() == ".gz" ? path.replace_extension() : path;
}

/// The files that a manifest blames, as their kinds.
std::set<fs::path> FailedFiles(fs::path const& folder)
{
    support::Manifest const manifest(folder);
    EXPECT_EQ(manifest.status, "failed");

    std::set<fs::path> files;
    for (support::ManifestMessage const& message : manifest.AllMessages()) {
        if (message.id == "QMX-1027")
            files.insert(KindOf(fs::path(message.argument).lexically_relative(folder)));
    }
    return files;
}

bool SaysSuccess(fs::path const& folder)
{
    return is_regular_file(folder / kManifest) && support::Manifest(folder).status == "success";
}

fs::path FolderOf(fs::path const& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// Each of these is written side by side with a longer file, which always meets a limit first.
bool IsShadowed(fs::path const& file)
{
    return file.filename() == "objects_offs.json" || file.filename() == "objects_viewables.json";
}

void Die(int /*signal*/ = 0)
{
    std::raise(SIGKILL);
}

void LiftSizeLimit(int /*signal*/)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

class Faults : public SampleTest {
protected:
    /// The kind of a file that the conversion writes, also under its draft name.
    fs::path KindOfWritten(fs::path const& file) const { return KindOf(LastingPathOf(file)); }

    void ExpectFailureOf(fs::path const& file, fs::path const& folder) const
    {
        if (KindOfWritten(file) == kManifest)
            EXPECT_FALSE(is_regular_file(folder / kManifest));
        else
            EXPECT_THAT(FailedFiles(folder), Contains(KindOfWritten(file)));
    }

    /// The first written file of each name that a size limit can reach.
    std::vector<WrittenFile> OneFileOfEachName() const
    {
        std::vector<WrittenFile> files;
        std::set<fs::path> names;
        for (WrittenFile const& file : WrittenFiles()) {
            if (!IsShadowed(file.path) && names.insert(file.path.filename()).second)
                files.push_back(file);
        }
        return files;
    }

    /// A file that the clean run compressed and removed is known only to be longer than a byte.
    std::size_t TooFewBytesFor(fs::path const& file) const
    {
        auto const clean = CleanFiles().find(LastingPathOf(file));
        return clean != CleanFiles().end() ? clean->second.size() / 2 : 1;
    }

    /// The limit comes as the file is opened, so that no larger file before it takes the failure away. It
    /// goes before the manifest, whose own failure would hide what it was going to say.
    Interference DiskFillsDuring(WrittenFile const& file, void (*onExcess)(int) = SIG_IGN)
    {
        auto const limitAtFile = [=, this, opening = std::size_t{0}](fs::path const&) mutable {
            if (opening++ != file.opening)
                return;
            limit_.emplace(TooFewBytesFor(file.path));
            std::signal(SIGXFSZ, onExcess);
        };
        return {.beforeWriting = limitAtFile, .beforeManifest = [this] { limit_.reset(); }};
    }

    Interference PackageFilesLimitedTo(std::size_t bytes)
    {
        return {.atStart = [this, bytes] { limit_.emplace(bytes); },
                .beforeManifest = [this] { limit_.reset(); }};
    }

    fs::path LastDatabase() const
    {
        fs::path last;
        for (auto const& [path, bytes] : CleanFiles())
            last = path.extension() == ".db" ? path : last;
        return last;
    }

    /// The limit comes just before the last root, and so after its meshes. SQLite is left no memory for a
    /// cache, so that pages go to disk during the walk as those of a very large design do.
    Interference DiskFillsDuringLastWalk(std::size_t percentOfDatabase, void (*onExcess)(int))
    {
        auto const limitAtLastRoot = [=, this](std::size_t consumed) {
            if (consumed + 1 != ObjectCount())
                return;
            limit_.emplace(CleanFiles().at(LastDatabase()).size() * percentOfDatabase / 100);
            std::signal(SIGXFSZ, onExcess);
        };
        return {.atStart = [] { sqlite3_soft_heap_limit64(1); }, .afterObject = limitAtLastRoot};
    }

    /// The folder holds a finished run before, and so it does afterwards.
    void ExpectRecoveryFrom(Interference const& killing, fs::path const& folder) const
    {
        ASSERT_TRUE(exists(folder / kManifest));
        ASSERT_EQ(Convert(folder, killing), Ending::Killed);
        EXPECT_FALSE(exists(folder / kManifest));

        ASSERT_EQ(Convert(folder), Ending::Finished);
        EXPECT_THAT(DifferencesFromCleanRun(folder), IsEmpty());
    }

    std::optional<FileSizeLimit> limit_;
};

TEST_P(Faults, ASizeLimitFailsTheRunUnlessEveryFileFits)
{
    // The first sizes stop a database as it is made, as it gets its tables, and at its commit.
    std::set<std::size_t> limits{0, 1024, 4096};
    std::size_t largest = 0;
    for (auto const& [path, bytes] : CleanFiles()) {
        largest = std::max(largest, bytes.size());
        if (path.extension() == ".db")
            limits.insert({bytes.size() / 2, bytes.size() - 1});
    }

    for (std::size_t const limit : limits) {
        SCOPED_TRACE(limit);
        TempFolder const folder;
        ASSERT_EQ(Convert(folder.Path(), PackageFilesLimitedTo(limit)), Ending::Finished);
        for (auto const& [path, bytes] : CleanFiles()) {
            if (path.extension() == ".db" && bytes.size() > limit)
                ExpectFailureOf(path, folder.Path());
        }
    }

    TempFolder const folder;
    ASSERT_EQ(Convert(folder.Path(), PackageFilesLimitedTo(largest)), Ending::Finished);
    EXPECT_THAT(DifferencesFromCleanRun(folder.Path()), IsEmpty());
}

TEST_P(Faults, ADatabaseThatLosesOneWriteMidwayFailsTheRun)
{
    for (std::size_t const percent : {25, 50, 75, 99}) {
        SCOPED_TRACE(percent);
        TempFolder const folder;
        ASSERT_EQ(Convert(folder.Path(), DiskFillsDuringLastWalk(percent, LiftSizeLimit)), Ending::Finished);
        EXPECT_THAT(FailedFiles(folder.Path()), testing::ElementsAre(LastDatabase()));
    }
}

TEST_P(Faults, EachKindOfFileThatIsCutShortFailsTheRun)
{
    std::set<fs::path> kindsTried;
    for (WrittenFile const& file : OneFileOfEachName()) {
        SCOPED_TRACE(file.path);
        TempFolder const folder;
        ASSERT_EQ(Convert(folder.Path(), DiskFillsDuring(file)), Ending::Finished);
        ExpectFailureOf(file.path, folder.Path());
        kindsTried.insert(KindOfWritten(file.path).filename());
    }

    for (auto const& [path, bytes] : CleanFiles()) {
        if (path.extension() != ".db" && !IsShadowed(path)) {
            EXPECT_THAT(kindsTried, Contains(KindOf(path).filename()));
        }
    }
}

TEST_P(Faults, AFolderInThePlaceOfAnyFileFailsTheRun)
{
    std::set<fs::path> places;
    for (auto const& [path, bytes] : CleanFiles())
        places.insert(path);
    for (WrittenFile const& file : WrittenFiles())
        places.insert(file.path);

    for (fs::path const& place : places) {
        SCOPED_TRACE(place);
        TempFolder const folder;
        fs::path const usersOwn = folder.Path() / place / "kept";
        create_directories(usersOwn);

        ASSERT_EQ(Convert(folder.Path()), Ending::Finished);
        ExpectFailureOf(place, folder.Path());
        EXPECT_TRUE(exists(usersOwn));
    }
}

TEST_P(Faults, EveryFileAndItsFolderReachTheDiskBeforeTheManifest)
{
    std::vector<fs::path> const& synced = SyncedPaths();
    std::set<fs::path> files;
    for (fs::path const& path : synced)
        files.insert(LastingPathOf(path));
    for (auto const& [path, bytes] : CleanFiles()) {
        SCOPED_TRACE(path);
        EXPECT_THAT(files, Contains(path));
        EXPECT_THAT(files, Contains(FolderOf(path)));
    }

    // So a crash of the machine leaves no manifest, or one over files that are all on the disk.
    auto const manifest = std::ranges::find_if(
        synced, [this](fs::path const& path) { return LastingPathOf(path) == kManifest; });
    ASSERT_NE(manifest, synced.end());
    EXPECT_THAT(std::vector(manifest + 1, synced.end()), testing::ElementsAre(".", "."));
}

TEST_P(Faults, AFailedSyncOfAnyFileOrFolderFailsTheRun)
{
    for (fs::path const& failing : std::set(SyncedPaths().begin(), SyncedPaths().end())) {
        SCOPED_TRACE(failing);
        TempFolder const folder;
        auto const failSync = [&failing](fs::path const& path) { return path == failing; };
        ASSERT_EQ(Convert(folder.Path(), {.syncFails = failSync}), Ending::Finished);
        if (is_directory(folder.Path() / failing))
            EXPECT_FALSE(SaysSuccess(folder.Path()));
        else
            ExpectFailureOf(failing, folder.Path());
    }
}

TEST_P(Faults, AMissingOutputFolderThrowsAndNothingIsWritten)
{
    for (auto const& [outputFolder, subFolder] : {std::pair{"missing", ""}, {"", "missing"}}) {
        support::Conversion conversion;
        fs::path const parent = conversion.outputFolder;
        conversion.outputFolder /= outputFolder;
        conversion.subFolder = subFolder;
        source::Design design(GetParam().format);
        GetParam().describe(design, conversion.options);

        try {
            conversion.Run(design);
            ADD_FAILURE() << "nothing was thrown";
        } catch (QMX::GeneralException const& exception) {
            EXPECT_EQ(exception.Reporter(), QMX::ComponentRoleEnum::Consumer);
            std::string const missing =
                (parent / (outputFolder[0] ? outputFolder : subFolder)).string() + "/";
            EXPECT_EQ(exception.what(),
                      "The output folder cannot be found: " + missing + " (No such file or directory)");
        }
        EXPECT_TRUE(is_empty(parent));
    }
}

TEST_P(Faults, AProcessKilledBetweenObjectsLeavesNoManifestAndHarmsNoLaterRun)
{
    TempFolder const folder;
    ASSERT_EQ(Convert(folder.Path()), Ending::Finished);

    for (std::size_t const last : {std::size_t{1}, ObjectCount() / 2, ObjectCount() - 1, ObjectCount()}) {
        SCOPED_TRACE(last);
        auto const dieAtLast = [last](std::size_t consumed) {
            if (consumed == last)
                Die();
        };
        ExpectRecoveryFrom({.afterObject = dieAtLast}, folder.Path());
    }
}

TEST_P(Faults, AProcessKilledWhileWritingLeavesNoManifestAndHarmsNoLaterRun)
{
    TempFolder const folder;
    ASSERT_EQ(Convert(folder.Path()), Ending::Finished);

    for (WrittenFile const& file : OneFileOfEachName()) {
        SCOPED_TRACE(file.path);
        ExpectRecoveryFrom(DiskFillsDuring(file, Die), folder.Path());
    }

    SCOPED_TRACE(LastDatabase());
    ExpectRecoveryFrom(DiskFillsDuringLastWalk(50, Die), folder.Path());
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(samples::All()), NameOfSample);

} // namespace
} // namespace system_test
