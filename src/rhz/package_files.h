// What the writing and the reading side of a package both know of its files.
#pragma once

#include <algorithm>
#include <string>

namespace rhz {

inline constexpr char kMetadataFile[] = "metadata.json";
inline constexpr char kManifestFile[] = "manifest.json";

inline constexpr char kPrimaryGraphicsType[] = "Zantrell.Nimbrel.RHZ";

inline std::string with_forward_slashes(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

} // namespace rhz
