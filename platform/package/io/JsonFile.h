// JSON files that are either whole or absent, also when the process is killed.
#pragma once

#include "package/io/JsonWriter.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zantrell::nimbrel::package {

/// The name under which a file is written before it is renamed, in the same folder. It is short, so that it
/// fits wherever the file's own name does, and the same in every run, so that a run replaces the draft that a
/// killed one left.
[[nodiscard]] std::string DraftNameOf(std::string_view fileName);

/// Removes the file of an earlier run and answers whether a new one can be created. Leaves no file behind.
[[nodiscard]] bool PrepareJsonFile(std::filesystem::path const& path);

/// Writes one object under its draft name and renames it. After a failure no file is left at either name.
[[nodiscard]] bool WriteJsonFile(std::filesystem::path const& path,
                                 std::function<void(JsonWriter&)> const& writeMembers);

} // namespace zantrell::nimbrel::package
