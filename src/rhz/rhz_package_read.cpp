// The reading side of a package, whose files may come from elsewhere. Everything it says goes through its
// log.

#include "rhz/rhz_package.h"

#include "rhz/file.h"
#include "rhz/geom_reader.h"
#include "rhz/gzip_file.h"
#include "rhz/manifest_parse.h"
#include "rhz/package_files.h"
#include "rhz/reader_log.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace rhz {

bool rhz_package::open_for_read(char const* path)
{
    return open_for_read(path, package_limits{});
}

// Each step needs the one before: find_for_read sets folder_, from which both reads build their
// paths, and the manifest's assets must be in place before a graphics file can be picked from
// them. The first failure ends the chain, and what earlier steps stored stays.
bool rhz_package::open_for_read(char const* path, package_limits const& limits)
{
    read_limits_ = tightened(limits);
    // Cleared before the allocation below, so that if the new log cannot be made the handler finds
    // null and not the log of an earlier open.
    read_messages_ = nullptr;
    try {
        read_messages_ = std::make_unique<reader_log>(kMaxPackageMessages, kMaxPackageMessageBytes,
                                                      reader_message::package_messages_left_out);
        if (!find_for_read(or_empty(path)) || !read_manifest_within())
            return false;
        take_primary_graphics_from_manifest();
        return read_metadata();
    } catch (std::bad_alloc const&) {
        if (read_messages_)
            read_messages_->print(reader_message::out_of_memory);
        return false;
    }
}

/// Takes the folder and the stream's name from the path, and the name from the manifest when the path has
/// none.
bool rhz_package::find_for_read(char const* path)
{
    // "plots\a\sheet.bin" becomes "plots/a/sheet.bin": the last slash is at 7, so the folder is
    // the first 8 characters, "plots/a/", and the file is "sheet.bin". A path without a slash
    // leaves the folder empty.
    std::string const full_path = with_forward_slashes(path);
    std::size_t const last_slash = full_path.rfind('/');
    folder_ = full_path.substr(0, last_slash == std::string::npos ? 0 : last_slash + 1);
    primary_graphics_file_ = full_path.substr(folder_.size());
    if (!path_exists(path)) {
        read_messages_->print_path(reader_message::package_not_found, path);
        return false;
    }
    opened_for_reading_ = true;
    return true;
}

bool rhz_package::read_manifest()
{
    // Both are checked because the read below dereferences the log, which is null after an open
    // that could not allocate it.
    if (!opened_for_reading_ || !read_messages_)
        return false;

    try {
        return read_manifest_within();
    } catch (std::bad_alloc const&) {
        read_messages_->print(reader_message::out_of_memory);
        return false;
    }
}

// Lets bad_alloc pass; open_for_read and read_manifest catch it and log it.
bool rhz_package::read_manifest_within()
{
    std::string const path = folder_ + compressed_name(kManifestFile);
    std::string const text =
        read_whole(path, read_limits_.manifest_bytes, reader_message::manifest_not_found);
    if (text.empty())
        return false;

    std::optional<std::vector<asset_entry>> assets =
        parse_manifest(text, read_limits_.manifest_kept_bytes, path, *read_messages_);
    if (!assets)
        return false;

    // Adds behind whatever assets_ already holds, and only once the whole manifest has parsed, so
    // a refused manifest adds nothing.
    assets_.insert(assets_.end(), std::make_move_iterator(assets->begin()),
                   std::make_move_iterator(assets->end()));
    return true;
}

/// A file of the package unpacked whole; empty after a message when it cannot be had. `missing` says so
/// unless the file's refusal has said all there is to say.
std::string rhz_package::read_whole(std::string const& path, std::size_t most, reader_message missing)
{
    bool refused = false;
    std::string text = read_gzip_file(path.c_str(), most, *read_messages_, &refused);
    if (text.empty() && !refused)
        read_messages_->print(missing);
    return text;
}

void rhz_package::take_primary_graphics_from_manifest()
{
    // Of several assets of this type the first listed is taken. With none the name stays empty,
    // and the open still goes on to the metadata.
    auto const listed = std::ranges::find(assets_, kPrimaryGraphicsType, &asset_entry::type);
    if (primary_graphics_file_.empty() && listed != assets_.end())
        primary_graphics_file_ = listed->uri;
}

bool rhz_package::read_metadata()
{
    std::string const path = folder_ + compressed_name(kMetadataFile);
    std::string const text =
        read_whole(path, read_limits_.metadata_bytes, reader_message::metadata_not_loaded);
    if (text.empty())
        return false;

    // A refusal for size or memory logs two messages, its own reason and then metadata_not_parsed
    // after the switch. A text that is not JSON logs only the latter.
    switch (metadata_.read_json(text, read_limits_.metadata_kept_bytes)) {
    case sheet_metadata::read_result::read: return true;
    case sheet_metadata::read_result::keeps_too_much:
        read_messages_->print_path(reader_message::kept_too_much,
                                   static_cast<long long>(read_limits_.metadata_kept_bytes), path);
        break;
    case sheet_metadata::read_result::out_of_memory:
        read_messages_->print(reader_message::out_of_memory);
        break;
    case sheet_metadata::read_result::not_json: break;
    }
    read_messages_->print(reader_message::metadata_not_parsed);
    return false;
}

void rhz_package::read_primary_graphics(input_stream* stream, geom_sink* sink)
{
    read_primary_graphics(stream, sink, stream_limits{});
}

// Uses nothing of the package's state: the handler makes its own log on the spot, so this does not
// depend on read_messages_ or on an earlier open_for_read.
void rhz_package::read_primary_graphics(input_stream* stream, geom_sink* sink, stream_limits const& limits)
{
    try {
        geom_reader(sink, stream, limits).read_stream();
    } catch (std::bad_alloc const&) {
        reader_log(0, kMaxFileMessageBytes, reader_message::stream_items_left_out)
            .print(reader_message::out_of_memory);
    }
}

} // namespace rhz
