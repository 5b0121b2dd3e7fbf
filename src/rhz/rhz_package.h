#pragma once

#include "rhz/geom_sink.h"
#include "rhz/limits.h"
#include "rhz/manifest.h"
#include "rhz/sheet_metadata.h"

#include <memory>
#include <string>
#include <vector>

namespace rhz {

class file_os;
class geom_writer;
class gzip_os;
class reader_log;
enum class reader_message : u8;

inline constexpr char kPrimaryGraphicsFile[] = "primaryGraphics.rhz";

/// One sheet as a folder of files: the drawing stream, the metadata, further assets, and a manifest of them.
/// Paths are UTF-8. Failures show in the answers and on standard error; nothing is thrown.
class rhz_package {
public:
    /// Lets a producer take part in opening and closing.
    class hooks {
    public:
        virtual ~hooks() = default;

        /// The drawing stream exists by now. The answer is not used.
        virtual bool on_open(rhz_package& package);
        /// Comes after the metadata is written and before the drawing stream ends, so assets can still be
        /// added. An answer of false makes `close` answer false. The manifest is written whatever `wrote`
        /// says.
        virtual bool on_close(rhz_package& package, bool& wrote);
    };

    using resource_callback = void (*)(void* context, char const* uri, char const* type, char const* mime);

    /// The hooks may be null. They are borrowed until the package is closed.
    explicit rhz_package(hooks* producer_hooks = nullptr);
    /// Closes the package.
    ~rhz_package();
    rhz_package(rhz_package const&) = delete;
    rhz_package& operator=(rhz_package const&) = delete;

    sheet_metadata& metadata() { return metadata_; }
    sheet_metadata const& metadata() const { return metadata_; }
    /// With forward slashes, and ending in one unless it is empty.
    char const* folder() const { return folder_.c_str(); }
    char const* primary_graphics_file() const { return primary_graphics_file_.c_str(); }

    /// Calls back for each asset in order. Refused while the package is open for writing.
    void enumerate_resources(resource_callback callback, void* context) const;

    // Writing.

    /// Creates the drawing stream in a folder that exists. The second argument has no effect.
    [[nodiscard]] bool open_for_write(char const* folder, bool = true);

    /// Null unless the package is open for writing. The producer writes the header, and ends the canvas.
    geom_sink* primary_graphics();

    /// Lists a file that the producer puts into the folder. A null `mime` is "application/octet-stream".
    void add_asset(char const* uri, char const* type, char const* mime, u32 usize);

    /// Writes and lists a file for each format that has bytes, and enters the font in the metadata.
    /// Answers its id, or 0 when a file cannot be written or the name would lead out of the folder; such a
    /// font is neither listed nor entered, and the files of its formats that were written stay.
    u32 add_font_resource(char const* name, char const* face, char const* logfont, void const* ttf,
                          std::size_t ttf_size, void const* eot, std::size_t eot_size, void const* woff,
                          std::size_t woff_size);

    /// Writes and lists an image that is named by its number. Answers the number of images in the package,
    /// which does not grow when the file cannot be written.
    u32 add_image_resource(void const* data, std::size_t size, bool png);

    /// Finishes all files that it can, the manifest last. Answers whether the package was open, the drawing
    /// stream, the metadata and the manifest are whole, and the hooks agreed. Every file that it writes, and
    /// at the end every name in the folder, waits for the disk, so that a crash of the machine after a true
    /// answer takes none of them.
    ///
    /// So that every package that it calls whole reads back whole, a file beyond what its reader takes
    /// (limits.h) is not whole. Such metadata or manifest is not written, and a file of its name from before
    /// is removed; a stream that left out an item or grew too long stays as it is.
    [[nodiscard]] bool close();

    /// The paths of the files for which `open_for_write` or `close` answered false, in the order of failure;
    /// the folder's, when its names could not be brought to the disk.
    std::vector<std::string> const& failed_files() const { return failed_files_; }

    // Reading. The package may come from elsewhere: what it holds is bounded by `package_limits`, and a read
    // prints at most 64 KiB of messages, whatever it holds. No file is waited for.

    /// Loads the manifest and the metadata. `path` names the drawing stream, or the folder with a final "/".
    [[nodiscard]] bool open_for_read(char const* path);
    /// The same within tighter bounds, which also hold for later calls of `read_manifest`.
    [[nodiscard]] bool open_for_read(char const* path, package_limits const& limits);

    /// Appends the manifest's assets. False unless `open_for_read` has found the package.
    bool read_manifest();

    /// Replays a stream as `geom_reader` does.
    static void read_primary_graphics(input_stream* stream, geom_sink* sink);
    static void read_primary_graphics(input_stream* stream, geom_sink* sink, stream_limits const& limits);

private:
    /// What a file would pass that its reader would refuse.
    enum class excess : u8 { unpacked = 0, kept = 1 };

    bool write_font_file(std::string const& name, char const* mime, void const* data, std::size_t size);
    bool write_metadata();
    bool run_close_hook();
    bool finish_primary_graphics();
    bool write_manifest();
    bool leave_out(char const* name, excess what, std::size_t most);
    bool sync_names();
    u64 compress(char const* name, file_os& file);
    bool find_for_read(char const* path);
    bool read_manifest_within();
    std::string read_whole(std::string const& path, std::size_t most, reader_message missing);
    void take_primary_graphics_from_manifest();
    bool read_metadata();

    hooks* hooks_;
    bool open_ = false;
    bool opened_for_reading_ = false;
    std::unique_ptr<gzip_os> stream_;
    std::unique_ptr<geom_writer> writer_;
    std::string folder_;
    std::string primary_graphics_file_;
    u32 image_count_ = 0;
    u32 font_count_ = 0;
    sheet_metadata metadata_;
    std::vector<asset_entry> assets_;
    std::vector<std::string> failed_files_;
    package_limits read_limits_;
    /// Of the latest `open_for_read`.
    std::unique_ptr<reader_log> read_messages_;
};

} // namespace rhz
