// The content of an output folder, in a form in which two runs can be compared.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace system_test {

/// The bytes of each file by its path below the folder.
using Snapshot = std::map<std::filesystem::path, std::string>;

/// In the two files that hold fresh GUIDs, each is replaced by its rank of first appearance. The size stays.
Snapshot TakeSnapshot(std::filesystem::path const& folder);

/// A line for each file that is missing, surplus or different.
std::vector<std::string> Differences(Snapshot const& expected, Snapshot const& actual);

} // namespace system_test
