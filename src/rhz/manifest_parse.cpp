#include "rhz/manifest_parse.h"

#include "rhz/json.h"
#include "rhz/reader_log.h"

#include <string>
#include <utility>

namespace rhz {
namespace {

std::vector<asset_entry> read_assets(json_view list, reader_log& messages)
{
    std::vector<asset_entry> assets;
    for (json_view const json : list.elements()) {
        asset_entry asset{json["URI"].text(), json["type"].text(), json["mime"].text(),
                          json["usize"].unsigned_integer()};
        if (stays_in_folder(asset.uri))
            assets.push_back(std::move(asset));
        else
            messages.print(reader_message::asset_outside_package, std::string_view(asset.uri));
    }
    return assets;
}

} // namespace

std::optional<std::vector<asset_entry>> parse_manifest(std::string_view text, std::size_t most_kept,
                                                       std::string_view path, reader_log& messages)
{
    json_document const document(std::string(text).c_str());
    json_view const json = document.view();
    if (!json.exists()) {
        messages.print(reader_message::manifest_corrupt);
        return std::nullopt;
    }

    json_view const version = json["manifestversion"];
    if (!version.exists() || version.integer() > kManifestVersion) {
        messages.print(reader_message::manifest_version);
        return std::nullopt;
    }

    std::vector<asset_entry> assets = read_assets(json["assets"], messages);
    std::size_t kept = 0;
    for (asset_entry const& asset : assets)
        kept += kept_bytes(asset);
    if (kept > most_kept) {
        messages.print_path(reader_message::kept_too_much, static_cast<long long>(most_kept), path);
        return std::nullopt;
    }
    return assets;
}

std::size_t kept_bytes(asset_entry const& asset)
{
    return sizeof asset + asset.uri.size() + asset.type.size() + asset.mime.size();
}

} // namespace rhz
