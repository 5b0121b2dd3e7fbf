/*
 * Writes a sheet's package, from the opened drawing stream to the manifest that lists its files.
 * `open_for_write` creates the stream and the writer on top of it; fonts, images and other assets
 * then collect in `assets_`, and `close` turns that list into the manifest. The order within
 * `close` matters, because each step adds to the list or releases something that an earlier step
 * still reads. Failures do not stop it: they gather in `failed_files_` and in the answer.
 */
#include "rhz/rhz_package.h"

#include "rhz/file_stream.h"
#include "rhz/geom_writer.h"
#include "rhz/gzip_file.h"
#include "rhz/gzip_stream.h"
#include "rhz/log.h"
#include "rhz/manifest_parse.h"
#include "rhz/package_files.h"
#include "rhz/reader_log.h"
#include "rhz/sheet_json.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace rhz {
namespace {

constexpr char kMetadataType[] = "Zantrell.Nimbrel.ViewingMetadata";
constexpr char kFontType[] = "Zantrell.Nimbrel.Font";
constexpr char kImageType[] = "Zantrell.Nimbrel.Image";

constexpr char kDefaultMime[] = "application/octet-stream";

void report_unwritten_font(std::string const& path)
{
    log_message("ERROR: Failed to write font resource %s\n", path.c_str());
}

std::size_t kept_bytes_of(std::vector<asset_entry> const& assets)
{
    std::size_t bytes = 0;
    for (asset_entry const& asset : assets)
        bytes += kept_bytes(asset);
    return bytes;
}

} // namespace

bool rhz_package::hooks::on_open(rhz_package&)
{
    return true;
}

bool rhz_package::hooks::on_close(rhz_package&, bool& wrote)
{
    wrote = false;
    return true;
}

rhz_package::rhz_package(hooks* producer_hooks) : hooks_(producer_hooks) {}

// The answer of `close` is lost here, so a producer that needs it calls `close` first; the second
// call then finds `open_` false and does nothing. If the package is still open, `on_close` runs
// from here, and the hooks must still exist.
rhz_package::~rhz_package()
{
    static_cast<void>(close());
}

void rhz_package::enumerate_resources(resource_callback callback, void* context) const
{
    // Until `close` has run, the list lacks the entries for the drawing stream and the metadata.
    if (open_)
        return log_message("ERROR: RHZ package must be closed before enumerating resources.");

    // The strings belong to `assets_`, so the callback must not add assets to this package while
    // the loop runs.
    for (asset_entry const& asset : assets_)
        callback(context, asset.uri.c_str(), asset.type.c_str(), asset.mime.c_str());
}

bool rhz_package::open_for_write(char const* folder, bool)
{
    // Cleared first, so that after a failed opening `close` answers false and writes nothing. The
    // writer goes before the stream that it points to.
    open_ = false;
    writer_.reset();
    stream_.reset();

    primary_graphics_file_ = kPrimaryGraphicsFile;
    folder_ = with_forward_slashes(folder);
    // An empty folder stays empty, since a lone slash would make the names absolute. For example,
    // "out\a" becomes "out/a/".
    if (!folder_.empty() && !folder_.ends_with('/'))
        folder_ += '/';

    std::string const path = folder_ + primary_graphics_file_;
    stream_ = std::make_unique<gzip_os>(path.c_str());
    if (!stream_->is_open()) {
        log_message("ERROR: Failed to open file for write: %s\n", primary_graphics_file());
        failed_files_.push_back(path);
        stream_.reset();
        return false;
    }

    writer_ = std::make_unique<geom_writer>(stream_.get());
    // `open_` is still false during this hook, but `primary_graphics` already answers the writer.
    if (hooks_)
        hooks_->on_open(*this);
    open_ = true;
    return true;
}

geom_sink* rhz_package::primary_graphics()
{
    // The package keeps ownership. The pointer dies when `close` finishes the stream or when
    // `open_for_write` is called again.
    return writer_.get();
}

void rhz_package::add_asset(char const* uri, char const* type, char const* mime, u32 usize)
{
    assets_.push_back({or_empty(uri), or_empty(type), mime ? mime : kDefaultMime, usize});
}

u32 rhz_package::add_font_resource(char const* name, char const* face, char const* logfont, void const* ttf,
                                   std::size_t ttf_size, void const* eot, std::size_t eot_size,
                                   void const* woff, std::size_t woff_size)
{
    std::string const stem = or_empty(name);
    if (!stays_in_folder(stem)) {
        report_unwritten_font(folder_ + stem);
        return 0;
    }
    // A font that is not whole is of no use to a viewer, so the formats written before stay unlisted.
    std::size_t const listed = assets_.size();
    // The first failure skips the remaining formats. If the .eot file fails after the .ttf file
    // was listed, the resize drops that entry again, and `font_count_` stays as it was.
    if (!write_font_file(stem + ".ttf", kDefaultMime, ttf, ttf_size) ||
        !write_font_file(stem + ".eot", "application/vnd.ms-fontobject", eot, eot_size) ||
        !write_font_file(stem + ".woff", kDefaultMime, woff, woff_size)) {
        assets_.resize(listed);
        return 0;
    }

    // Ids start at 1, which leaves 0 free to mean failure. A font without bytes in any format also
    // gets here and is entered without files.
    metadata_.add_embedded_font(++font_count_, name, name, face, logfont);
    return font_count_;
}

bool rhz_package::write_font_file(std::string const& name, char const* mime, void const* data,
                                  std::size_t size)
{
    // A format that was not supplied counts as success, or a font with only some formats would be
    // refused.
    if (!data || size == 0)
        return true;

    std::string const path = folder_ + name;
    if (!write_file(path.c_str(), data, size)) {
        report_unwritten_font(path);
        return false;
    }
    add_asset(name.c_str(), kFontType, mime, 0);
    return true;
}

u32 rhz_package::add_image_resource(void const* data, std::size_t size, bool png)
{
    // PNG and JPEG images share one numbering: after two images, a JPEG becomes "3.jpg". If
    // writing it fails, the answer is 2 and the next image takes number 3.
    std::string const name = std::to_string(image_count_ + 1) + (png ? ".png" : ".jpg");
    std::string const path = folder_ + name;
    if (!write_file(path.c_str(), data, size)) {
        log_message("ERROR: Failed to write image resource %s\n", path.c_str());
        return image_count_;
    }
    add_asset(name.c_str(), kImageType, png ? "image/png" : "image/jpeg", 0);
    return ++image_count_;
}

bool rhz_package::close()
{
    if (!open_)
        return false;

    // The size and the metrics are taken now because `finish_primary_graphics` releases both the
    // stream and the writer. The metrics must also be set before the metadata is printed.
    add_asset(kPrimaryGraphicsFile, kPrimaryGraphicsType, "application/zantrell-rhz",
              static_cast<u32>(stream_->uncompressed_size()));
    metadata_.set_metrics(writer_->metrics());

    // Each answer is kept in a variable instead of being chained with &&, so a failed step does
    // not keep the later ones from running. The manifest comes after the metadata and the hook,
    // since both may add assets, and the names are synced once all files exist.
    bool const metadata_whole = write_metadata();
    bool const hooks_agreed = run_close_hook();
    bool const graphics_whole = finish_primary_graphics();
    bool const manifest_whole = write_manifest();
    bool const names_synced = sync_names();
    open_ = false;
    return metadata_whole && hooks_agreed && graphics_whole && manifest_whole && names_synced;
}

/// Each file of the package waited for the disk as it was finished; their names have not yet.
bool rhz_package::sync_names()
{
    if (sync_folder(folder()))
        return true;

    log_message("ERROR: Failed to sync folder: %s\n", folder());
    failed_files_.push_back(folder_);
    return false;
}

bool rhz_package::write_metadata()
{
    // Both bounds are checked before a file is created. A text of exactly `kMaxMetadataBytes`
    // still passes.
    std::string const text = print_sheet(metadata_.record_);
    if (text.size() > kMaxMetadataBytes)
        return leave_out(kMetadataFile, excess::unpacked, kMaxMetadataBytes);
    // The reader's own parse decides, since printing replaces ill-formed UTF-8, which keeps more as read.
    if (parse_sheet(text, kMaxMetadataKeptBytes).failure == parse_failure::keeps_too_much)
        return leave_out(kMetadataFile, excess::kept, kMaxMetadataKeptBytes);

    file_os file((folder_ + kMetadataFile).c_str());
    file.write(text.data(), text.size());
    u64 const size = compress(kMetadataFile, file);
    // Listed only when compressed, and under the compressed name, so the manifest does not name a
    // metadata file that failed.
    if (size != 0)
        add_asset(compressed_name(kMetadataFile).c_str(), kMetadataType, "application/json",
                  static_cast<u32>(size));
    return size != 0;
}

bool rhz_package::run_close_hook()
{
    bool wrote = false;
    return !hooks_ || hooks_->on_close(*this, wrote);
}

bool rhz_package::finish_primary_graphics()
{
    // Asked before the writer is released. The writer then goes before its stream closes, and
    // `close` is called explicitly because its answer is needed.
    bool const items_whole = !writer_->left_out_items();
    writer_.reset();
    bool const file_whole = stream_->close();
    stream_.reset();
    if (items_whole && file_whole)
        return true;

    failed_files_.push_back(folder_ + kPrimaryGraphicsFile);
    return false;
}

bool rhz_package::write_manifest()
{
    // Checked on the entries themselves, so a list that is too large is not even printed. The
    // manifest has no entry for itself.
    if (kept_bytes_of(assets_) > kMaxManifestKeptBytes)
        return leave_out(kManifestFile, excess::kept, kMaxManifestKeptBytes);
    std::string const text = print_manifest(assets_, folder_);
    if (text.size() > kMaxManifestBytes)
        return leave_out(kManifestFile, excess::unpacked, kMaxManifestBytes);

    file_os file((folder_ + kManifestFile).c_str());
    file.write(text.data(), text.size());
    return compress(kManifestFile, file) != 0;
}

/// Leaves out a JSON file of the package that its reader would refuse. A file of its name from before goes
/// too, since the reader finds the file by its name and would take it for this one. Answers false.
bool rhz_package::leave_out(char const* name, excess what, std::size_t most)
{
    // The compressed name is the one that is removed and reported, because the plain file has not
    // been created at this point.
    std::string const path = folder_ + compressed_name(name);
    if (what == excess::unpacked)
        log_message("ERROR: RHZ file left out, as it would unpack into more than %zu bytes: %s\n", most,
                    path.c_str());
    else
        log_message("ERROR: RHZ file left out, as it would keep more than %zu bytes once parsed: %s\n", most,
                    path.c_str());
    remove_file(path.c_str());
    failed_files_.push_back(path);
    return false;
}

/// Closes a JSON file of the package and replaces it by its compressed form. Answers its size, or 0 on
/// failure.
u64 rhz_package::compress(char const* name, file_os& file)
{
    // A file that is not whole goes first, so that gzipFile reports it and compresses no part of it.
    bool const whole = file.close();
    if (!whole)
        remove_file((folder_ + name).c_str());

    // `size` starts at 0, so it counts as a failure if gzipFile leaves it unset. `whole` is tested
    // again because the answer of `remove_file` is not looked at, and a file that stayed could
    // still have been compressed.
    u64 size = 0;
    if (!gzipFile(folder(), name, &size).empty() && whole && size != 0)
        return size;

    failed_files_.push_back(folder_ + compressed_name(name));
    return 0;
}

} // namespace rhz
