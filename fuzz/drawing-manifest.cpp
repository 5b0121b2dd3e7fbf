// Any bytes as the manifest file of a drawing package. No file that it names lies outside the folder.

#include "Fuzz.h"
#include "rhz/rhz_package.h"
#include "support/Files.h"

namespace {

void RequireInside(std::filesystem::path const& uri)
{
    fuzz::Require(uri.is_relative());
    for (std::filesystem::path const& part : uri)
        fuzz::Require(part != "..");
}

} // namespace

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    // zlib passes bytes through that are not compressed, so plain JSON reaches the parser.
    static support::TempFolder const folder;
    std::filesystem::remove(folder / "manifest.json.gz");
    support::WriteFile(folder / "manifest.json.gz", fuzz::AsText(data, size));

    rhz::rhz_package package;
    static_cast<void>(package.open_for_read((folder / "").c_str()));
    RequireInside(package.primary_graphics_file());
    package.enumerate_resources([](void*, char const* uri, char const*, char const*) { RequireInside(uri); },
                                nullptr);
    return 0;
}
