// The list of a package's files, from the text of "manifest.json".
#pragma once

#include "rhz/manifest.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace rhz {

class reader_log;

/// The version of the manifest that the writer writes, and the latest that the reader reads.
inline constexpr int kManifestVersion = 1;

/// The assets listed in `text`, read from `path`. An asset that would lie outside the folder is reported and
/// left out. Nothing, after a message, for a text that is not JSON or of a later version, or whose assets
/// would keep more than `most_kept` bytes as `kept_bytes` counts them; the read stops at the first asset that
/// would pass the bound.
std::optional<std::vector<asset_entry>> parse_manifest(std::string_view text, std::size_t most_kept,
                                                       std::string_view path, reader_log& messages);

/// What an asset read from a manifest keeps in memory. The writer refuses a list that its reader would not
/// keep.
std::size_t kept_bytes(asset_entry const& asset);

} // namespace rhz
