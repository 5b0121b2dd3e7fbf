// Any bytes as the manifest file of a drawing package. The assets that it lists are those of a cJSON tree of
// it, less those outside the folder, and within a bound of exactly the bytes that they keep. No file that a
// package opened on it names lies outside the folder.

#include "CjsonReference.h"
#include "Fuzz.h"
#include "rhz/limits.h"
#include "rhz/manifest_parse.h"
#include "rhz/reader_log.h"
#include "rhz/rhz_package.h"
#include "support/Files.h"

namespace {

using assets = std::optional<std::vector<rhz::asset_entry>>;

assets Parse(std::string_view text, std::size_t most_kept)
{
    rhz::reader_log messages(rhz::kMaxPackageMessages, rhz::kMaxPackageMessageBytes,
                             rhz::reader_message::package_messages_left_out);
    return rhz::parse_manifest(text, most_kept, "manifest.json.gz", messages);
}

bool Same(assets const& read, std::vector<rhz::asset_entry> const& expected)
{
    return read && std::ranges::equal(*read, expected,
                                      [](auto const& a, auto const& b) { return reference::Same(a, b); });
}

void RequireTheAssetsOfATree(std::string_view text)
{
    reference::manifest const tree = reference::ParseManifest(text);
    if (tree.outcome != reference::manifest::outcome::read) {
        fuzz::Require(!Parse(text, rhz::kMaxManifestKeptBytes));
        return;
    }

    std::vector<rhz::asset_entry> expected;
    std::ranges::copy_if(tree.assets, std::back_inserter(expected),
                         [](rhz::asset_entry const& asset) { return rhz::stays_in_folder(asset.uri); });
    std::size_t kept = 0;
    for (rhz::asset_entry const& asset : expected)
        kept += rhz::kept_bytes(asset);

    fuzz::Require(Same(Parse(text, kept), expected));
    fuzz::Require(kept == 0 || !Parse(text, kept - 1));
    fuzz::Require(kept > rhz::kMaxManifestKeptBytes
                      ? !Parse(text, rhz::kMaxManifestKeptBytes)
                      : Same(Parse(text, rhz::kMaxManifestKeptBytes), expected));
}

void RequireInside(std::filesystem::path const& uri)
{
    fuzz::Require(uri.is_relative());
    for (std::filesystem::path const& part : uri)
        fuzz::Require(part != "..");
}

void RequireAPackageInsideItsFolder(std::string_view text)
{
    // zlib passes bytes through that are not compressed, so plain JSON reaches the parser.
    static support::TempFolder const folder;
    std::filesystem::remove(folder / "manifest.json.gz");
    support::WriteFile(folder / "manifest.json.gz", text);

    rhz::rhz_package package;
    static_cast<void>(package.open_for_read((folder / "").c_str()));
    RequireInside(package.primary_graphics_file());
    package.enumerate_resources([](void*, char const* uri, char const*, char const*) { RequireInside(uri); },
                                nullptr);
}

} // namespace

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const text = fuzz::AsText(data, size);
    RequireTheAssetsOfATree(text);
    RequireAPackageInsideItsFolder(text);
    return 0;
}
