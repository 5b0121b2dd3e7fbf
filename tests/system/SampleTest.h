// The fixture of tests that run once for each sample, and measure a conversion against an undisturbed one.
#pragma once

#include "support/Files.h"
#include "system/SampleRun.h"
#include "system/Snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace system_test {

/// A file that a conversion writes, under its lasting name or a temporary one.
struct WrittenFile {
    std::filesystem::path path; ///< Below the output folder.
    std::size_t opening = 0;    ///< How many calls of `beforeWriting` precede its last one.
};

class SampleTest : public testing::TestWithParam<samples::Sample> {
protected:
    /// Makes the clean run, which must be a success and whole.
    void SetUp() override;

    [[nodiscard]] Ending Convert(std::filesystem::path const& folder,
                                 Interference const& interference = {}) const
    {
        return RunSample(GetParam(), folder, interference);
    }

    std::vector<std::string> DifferencesFromCleanRun(std::filesystem::path const& folder) const
    {
        return Differences(cleanFiles_, TakeSnapshot(folder));
    }

    Snapshot const& CleanFiles() const { return cleanFiles_; }
    /// The file of the clean run whose draft a path is; any other path stands for itself.
    std::filesystem::path LastingPathOf(std::filesystem::path const& path) const;
    /// All but the databases, in the order of writing.
    std::vector<WrittenFile> const& WrittenFiles() const { return writtenFiles_; }
    /// The files and folders that the clean run brought to the disk, in that order, each time it did.
    std::vector<std::filesystem::path> const& SyncedPaths() const { return syncedPaths_; }
    std::size_t ObjectCount() const { return objectCount_; }

private:
    Snapshot cleanFiles_;
    std::vector<WrittenFile> writtenFiles_;
    std::vector<std::filesystem::path> syncedPaths_;
    std::size_t objectCount_ = 0;
};

inline std::string NameOfSample(testing::TestParamInfo<samples::Sample> const& info)
{
    return std::string(info.param.name);
}

} // namespace system_test

namespace samples {

inline void PrintTo(Sample const& sample, std::ostream* out)
{
    *out << sample.name;
}

} // namespace samples
