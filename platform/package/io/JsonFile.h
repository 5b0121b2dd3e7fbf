// JSON files that are either whole or absent, also when the process is killed.
#pragma once

#include "package/io/JsonWriter.h"

#include <filesystem>
#include <functional>

namespace zantrell::nimbrel::package {

/// Removes the file of an earlier run and answers whether a new one can be created. Leaves no file behind.
[[nodiscard]] bool PrepareJsonFile(std::filesystem::path const& path);

/// Writes one object under another name and renames it. After a failure no file is left at either name.
[[nodiscard]] bool WriteJsonFile(std::filesystem::path const& path,
                                 std::function<void(JsonWriter&)> const& writeMembers);

} // namespace zantrell::nimbrel::package
