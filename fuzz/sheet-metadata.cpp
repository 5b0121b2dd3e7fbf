// Any text as a sheet's metadata. It gives the records that a cJSON tree of it gives, and fails where cJSON
// fails; it is kept within a bound of exactly the bytes that its records keep, and not one byte less. What
// was read can be listed, and written as a text that is read again, with U+FFFD in place of each ill-formed
// sequence of its texts.

#include "CjsonReference.h"
#include "Fuzz.h"
#include "rhz/limits.h"
#include "rhz/sheet_metadata.h"
#include "support/Drawing.h"
#include "utf8/WellFormed.h"

namespace {

bool ReadsAs(std::string_view text, std::size_t most_kept, rhz::sheet_record const& expected)
{
    rhz::parsed_sheet const parsed = rhz::parse_sheet(text, most_kept);
    return parsed.failure == rhz::parse_failure::none && reference::Same(*parsed.record, expected);
}

bool KeepsTooMuch(std::string_view text, std::size_t most_kept)
{
    rhz::parsed_sheet const parsed = rhz::parse_sheet(text, most_kept);
    return parsed.failure == rhz::parse_failure::keeps_too_much && !parsed.record;
}

void RequireTheRecordsOfATree(std::string_view text)
{
    std::optional<rhz::sheet_record> const expected = reference::ParseSheet(text);
    if (!expected) {
        rhz::parsed_sheet const parsed = rhz::parse_sheet(text, rhz::kMaxMetadataKeptBytes);
        fuzz::Require(parsed.failure == rhz::parse_failure::not_json && !parsed.record);
        return;
    }

    std::size_t const kept = rhz::kept_bytes(*expected);
    fuzz::Require(ReadsAs(text, kept, *expected));
    fuzz::Require(KeepsTooMuch(text, kept - 1));
    fuzz::Require(kept > rhz::kMaxMetadataKeptBytes ? KeepsTooMuch(text, rhz::kMaxMetadataKeptBytes)
                                                    : ReadsAs(text, rhz::kMaxMetadataKeptBytes, *expected));
}

void RequireARoundTrip(std::string_view text)
{
    rhz::sheet_metadata metadata;
    if (metadata.read_json(text, rhz::kMaxMetadataKeptBytes) != rhz::sheet_metadata::read_result::read)
        return;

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
}

} // namespace

int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const text = fuzz::AsText(data, size);
    RequireTheRecordsOfATree(text);
    RequireARoundTrip(text);
    return 0;
}
