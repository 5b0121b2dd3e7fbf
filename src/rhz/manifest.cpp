/*
 * Builds the text of a package's manifest, and tells whether a file name stays inside a folder.
 * The sizes come from the files themselves while the text is built, so the files must be complete
 * on disk before print_manifest is called.
 */
#include "rhz/manifest.h"

#include "rhz/file.h"
#include "rhz/json.h"
#include "rhz/log.h"
#include "rhz/manifest_parse.h"

#include <algorithm>
#include <utility>

namespace rhz {
namespace {

std::int64_t size_on_disk(std::string const& path)
{
    if (file_handle const file = open_file(path.c_str(), "rb"))
        return file_size(*file);

    log_message("ERROR: Manifest references missing file: %s\n", path.c_str());
    return 0;
}

void add_asset(json_builder json, asset_entry const& asset, std::string const& folder)
{
    json.add_text("URI", asset.uri);
    json.add_text("type", asset.type);
    json.add_text("id", asset.uri);
    json.add_text("mime", asset.mime);
    if (asset.usize != 0)
        json.add_number("usize", asset.usize);
    // The two are joined as they stand, so a folder that is not empty must end with a separator.
    json.add_number("size", static_cast<double>(size_on_disk(folder + asset.uri)));
}

} // namespace

std::string print_manifest(std::vector<asset_entry> const& assets, std::string const& folder)
{
    json_document document;
    json_builder const json = document.builder();
    json.add_text("name", "RHZ Manifest");
    json.add_number("manifestversion", kManifestVersion);
    json.add_text("rhzversion", "2.16.13");
    json_builder const list = json.add_array("assets");
    for (asset_entry const& asset : assets)
        add_asset(list.add_object(), asset, folder);
    return document.print();
}

bool stays_in_folder(std::string_view name)
{
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    bool const is_absolute = path.starts_with('/') || path.find(':') == 1;
    // With a slash added at both ends, "a/.." turns into "/a/../" and is refused, while "a..b"
    // passes.
    return !is_absolute && ("/" + path + "/").find("/../") == std::string::npos;
}

} // namespace rhz
