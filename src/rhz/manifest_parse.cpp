/*
 * Turns the text of a manifest into a list of assets, in two passes over the same text. The first
 * pass walks the whole text to settle whether it is JSON and which version it has; the second
 * finds the list and reads it entry by entry. The entries share one bound on memory, and the whole
 * list is given up when they exceed it.
 */
#include "rhz/manifest_parse.h"

#include "rhz/json_reader.h"
#include "rhz/reader_log.h"

#include <utility>

namespace rhz {
namespace {

enum class manifest_kind { not_json = 0, later_version = 1, readable = 2 };

/// A version that is not a number counts as 0.
manifest_kind kind_of(std::string_view text)
{
    json_reader json(text);
    bool has_version = false;
    double version = 0;
    first_members first;
    for (json_reader::cursor members = json.members(); members.next();) {
        if (first.take(members.key(), "manifestversion")) {
            has_version = true;
            version = json.number().value_or(0);
        }
    }
    if (!json.ok())
        return manifest_kind::not_json;
    // A missing version counts as a later one, while one that is present but not a number reads as
    // 0 and is accepted. The fraction is dropped first, so 1.9 is read and 2 is not.
    return has_version && integer_of(version) <= kManifestVersion ? manifest_kind::readable
                                                                  : manifest_kind::later_version;
}

std::string text_of(json_reader& json)
{
    std::optional<json_text> const text = json.text();
    // Called without a bound, `unescaped` has no length to refuse, so its result is taken
    // unchecked.
    return text ? *text->unescaped() : std::string();
}

// An element that is not an object, or a member that is missing or of another type, leaves the
// defaults: empty texts and size 0.
asset_entry read_asset(json_reader& json)
{
    asset_entry asset;
    first_members first;
    for (json_reader::cursor members = json.members(); members.next();) {
        json_text const key = members.key();
        if (first.take(key, "URI"))
            asset.uri = text_of(json);
        else if (first.take(key, "type"))
            asset.type = text_of(json);
        else if (first.take(key, "mime"))
            asset.mime = text_of(json);
        else if (first.take(key, "usize"))
            asset.usize = unsigned_of(json.number().value_or(0));
    }
    return asset;
}

/// An asset is counted once it is known to lie inside the folder.
std::optional<std::vector<asset_entry>> read_assets(json_reader& json, std::size_t most_kept,
                                                    std::string_view path, reader_log& messages)
{
    std::vector<asset_entry> assets;
    std::size_t left = most_kept;
    for (json_reader::cursor elements = json.elements(); elements.next();) {
        asset_entry asset = read_asset(json);
        if (!stays_in_folder(asset.uri)) {
            messages.print(reader_message::asset_outside_package, std::string_view(asset.uri));
            continue;
        }
        std::size_t const kept = kept_bytes(asset);
        // Compared before the subtraction, so that `left` cannot wrap below zero. With 300 bytes
        // allowed and 120 for each asset, 60 are left after two, and the third ends the read.
        if (kept > left) {
            messages.print_path(reader_message::kept_too_much, static_cast<long long>(most_kept), path);
            return std::nullopt;
        }
        left -= kept;
        assets.push_back(std::move(asset));
    }
    return assets;
}

} // namespace

std::optional<std::vector<asset_entry>> parse_manifest(std::string_view text, std::size_t most_kept,
                                                       std::string_view path, reader_log& messages)
{
    // The assets are read only once the text is known to be JSON of a version that is read, wherever its
    // version stands in it.
    switch (kind_of(text)) {
    case manifest_kind::not_json: messages.print(reader_message::manifest_corrupt); return std::nullopt;
    case manifest_kind::later_version: messages.print(reader_message::manifest_version); return std::nullopt;
    case manifest_kind::readable: break;
    }

    json_reader json(text);
    first_members first;
    // Returning from inside the loop leaves the rest of the text unread; the first pass has
    // already checked it to its end.
    for (json_reader::cursor members = json.members(); members.next();)
        if (first.take(members.key(), "assets"))
            return read_assets(json, most_kept, path, messages);
    // A manifest without a list is valid and gives an empty one, not nothing.
    return std::vector<asset_entry>();
}

std::size_t kept_bytes(asset_entry const& asset)
{
    return sizeof asset + asset.uri.size() + asset.type.size() + asset.mime.size();
}

} // namespace rhz
