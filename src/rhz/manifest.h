// The list of a package's files, to and from the text of "manifest.json".
#pragma once

#include "rhz/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace rhz {

struct asset_entry {
    std::string uri; ///< Relative to the package's folder.
    std::string type;
    std::string mime;
    u32 usize = 0; ///< The size before compression; 0 when it is not stated.
};

/// States each asset's size as it now is in `folder`. A missing file is reported, and listed with size 0.
/// Empty when memory runs out.
std::string print_manifest(std::vector<asset_entry> const& assets, std::string const& folder);

/// False for a name that is absolute or has a ".." in its path, on any platform.
bool stays_in_folder(std::string_view name);

} // namespace rhz
