// Whether everything that a conversion lists can be read back.
#pragma once

#include <filesystem>
#include <string>

namespace support {

/// Reads the manifest and, whatever its status, every file that it or one of its packages lists. Answers
/// what is wrong with the first one that is missing or not whole; empty when all read back.
///
/// A PNG or JPEG file counts as whole when it ends as its format does, so a design's own images must.
std::string FindDamage(std::filesystem::path const& outputFolder, std::string const& subFolder = {});

} // namespace support
