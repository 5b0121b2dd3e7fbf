// Any text as a sheet's metadata. What was read can be listed, and written as a text that is read again,
// with U+FFFD in place of each ill-formed sequence of its texts.

#include "Fuzz.h"
#include "rhz/sheet_metadata.h"
#include "support/Drawing.h"
#include "utf8/WellFormed.h"

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    rhz::sheet_metadata metadata;
    if (!metadata.read_json(std::string(fuzz::AsText(data, size)).c_str()))
        return 0;

    metadata.enumerate_views([](void*, char const*, double, double, double, double) {}, nullptr);
    metadata.add_view("view", 0, 0, 1, 1, nullptr);
    support::MemoryOutput written;
    metadata.write_json(written);

    rhz::sheet_metadata again;
    fuzz::Require(again.read_json(written.bytes.c_str()));
    fuzz::Require(again.title() == utf8::WellFormed(metadata.title()));
    fuzz::Require(again.sheet_order() == metadata.sheet_order());
    fuzz::Require(again.logical_size().width == metadata.logical_size().width);
    fuzz::Require(again.metrics().plines == metadata.metrics().plines);
    return 0;
}
