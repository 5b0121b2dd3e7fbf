// Converts a sample through the shared library in a child process. The library counts IFC ids for the life of
// a process, so only the first conversions of two processes can be compared; and a child can be killed.
#pragma once

#include "samples/Samples.h"

#include <filesystem>
#include <functional>
#include <iosfwd>

namespace system_test {

/// Where a test steps into a conversion. All of these are called in the child; any may be empty.
struct Interference {
    /// Before the design is described.
    std::function<void()> atStart;
    /// After each `Consume`, with the number of objects consumed so far.
    std::function<void(std::size_t)> afterObject;
    /// Before a file is opened for writing, with its path below the output folder. SQLite's are not seen.
    std::function<void(std::filesystem::path const&)> beforeWriting;
    /// Whether bringing a file or a folder to the disk fails, as a disk that breaks would make it. The path
    /// is below the output folder, which is "." itself. SQLite's syncs are seen too.
    std::function<bool(std::filesystem::path const&)> syncFails;
    /// After `EndProcess`, when only the manifest is left to write.
    std::function<void()> beforeManifest;
};

enum class Ending {
    Finished,
    Killed, ///< By SIGKILL.
    Broken, ///< It threw, crashed, hung or leaked.
};

[[nodiscard]] Ending RunSample(samples::Sample const& sample, std::filesystem::path const& folder,
                               Interference const& interference = {});

void PrintTo(Ending ending, std::ostream* out);

} // namespace system_test
