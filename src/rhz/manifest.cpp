#include "rhz/manifest.h"

#include "rhz/file.h"
#include "rhz/json.h"
#include "rhz/log.h"

#include <algorithm>
#include <utility>

namespace rhz {
namespace {

constexpr int kManifestVersion = 1;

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
    json.add_number("size", static_cast<double>(size_on_disk(folder + asset.uri)));
}

std::vector<asset_entry> read_assets(json_view list)
{
    std::vector<asset_entry> assets;
    for (json_view const json : list.elements()) {
        asset_entry asset{json["URI"].text(), json["type"].text(), json["mime"].text(),
                          json["usize"].unsigned_integer()};
        if (stays_in_folder(asset.uri))
            assets.push_back(std::move(asset));
        else
            log_message("ERROR: Manifest references file outside the package: %s\n", asset.uri.c_str());
    }
    return assets;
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

std::optional<std::vector<asset_entry>> parse_manifest(char const* text)
{
    json_document const document(text);
    json_view const json = document.view();
    if (!json.exists()) {
        log_message("ERROR: RHZ manifest corrupt.\n");
        return std::nullopt;
    }

    json_view const version = json["manifestversion"];
    if (!version.exists() || version.integer() > kManifestVersion) {
        log_message("ERROR: Unsupported RHZ manifest version.\n");
        return std::nullopt;
    }
    return read_assets(json["assets"]);
}

bool stays_in_folder(std::string_view name)
{
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    bool const is_absolute = path.starts_with('/') || path.find(':') == 1;
    return !is_absolute && ("/" + path + "/").find("/../") == std::string::npos;
}

} // namespace rhz
