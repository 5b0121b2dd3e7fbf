// Every message that the reading side prints about a package, a stream or a file. Each has a kind and its
// text in the table below, and goes through `reader_log`, which counts what it prints, cuts what it quotes
// and escapes every byte that a terminal would act on. No reader prints anything by other means.
#pragma once

#include "rhz/types.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace rhz {

enum class reader_message : u8 {
    // A stream's items.
    bad_header = 0,
    unexpected_end = 1,
    unknown_type = 2,
    unknown_void = 3,
    unknown_byte = 4,
    unknown_int = 5,
    unknown_float = 6,
    unknown_double = 7,
    unknown_varint = 8,
    unknown_point = 9,
    unknown_byte_array = 10,
    unknown_int_array = 11,
    unknown_float_array = 12,
    unknown_double_array = 13,
    unknown_varint_array = 14,
    unknown_point_array = 15,
    unknown_string = 16,
    unexpected_member = 17,
    unknown_object = 18,
    end_of_unknown_object = 19,
    malformed_font = 20,
    malformed_viewport = 21,
    malformed_polytriangle = 22,
    nested_too_deep = 23,
    held_too_much = 24,
    stream_items_left_out = 25,
    // Files handed over by path.
    not_a_regular_file = 26,
    gzip_open_failed = 27,
    gzip_read_failed = 28,
    stream_too_long = 29,
    // A package's manifest and metadata.
    package_not_found = 30,
    file_too_long = 31,
    kept_too_much = 32,
    manifest_not_found = 33,
    manifest_corrupt = 34,
    manifest_version = 35,
    asset_outside_package = 36,
    metadata_not_loaded = 37,
    metadata_not_parsed = 38,
    package_messages_left_out = 39,
    // Anywhere.
    out_of_memory = 40,
};

/// What a message's text takes besides its words, in this order.
enum class message_arguments : u8 { none = 0, number = 1, text = 2, path = 3, number_and_path = 4 };

struct message_form {
    reader_message kind;
    message_arguments arguments;
    /// Printed on each occasion until the log's count or room runs out. The others say why a read ended or
    /// failed, and each is printed once per log.
    bool repeats;
    /// A printf format with `%lld` for the number and `%s` for the text or path.
    char const* format;
};

// Whoever searches logs for these knows them by these spellings, "Uknown" and missing line ends included.
inline constexpr std::array<message_form, 41> kReaderMessages{{
    {reader_message::bad_header, message_arguments::none, false, "ERROR: Failed to read RHZ header."},
    {reader_message::unexpected_end, message_arguments::none, false, "Unexpected end of stream."},
    {reader_message::unknown_type, message_arguments::number, true, "Unknown data type: %lld\n"},
    {reader_message::unknown_void, message_arguments::number, true, "Uknown opcode of type void: %lld\n"},
    {reader_message::unknown_byte, message_arguments::none, true, "Skipping unknown byte\n"},
    {reader_message::unknown_int, message_arguments::none, true, "Skipping unknown int\n"},
    {reader_message::unknown_float, message_arguments::none, true, "Skipping unknown float\n"},
    {reader_message::unknown_double, message_arguments::none, true, "Skipping unknown double\n"},
    {reader_message::unknown_varint, message_arguments::none, true, "Skipping unknown varint\n"},
    {reader_message::unknown_point, message_arguments::none, true, "Skipping unknown point.\n"},
    {reader_message::unknown_byte_array, message_arguments::none, true, "Skipping unknown byte array.\n"},
    {reader_message::unknown_int_array, message_arguments::none, true, "Skipping unknown int array.\n"},
    {reader_message::unknown_float_array, message_arguments::none, true, "Skipping unknown float array.\n"},
    {reader_message::unknown_double_array, message_arguments::none, true, "Skipping unknown double array.\n"},
    {reader_message::unknown_varint_array, message_arguments::none, true, "Skipping unknown varint array.\n"},
    {reader_message::unknown_point_array, message_arguments::none, true, "Skipping unknown point array.\n"},
    {reader_message::unknown_string, message_arguments::text, true, "Skipping unknown string: %s.\n"},
    {reader_message::unexpected_member, message_arguments::none, true, "Unexpected object member"},
    {reader_message::unknown_object, message_arguments::number, true, "Skipping unknown object: %lld\n"},
    {reader_message::end_of_unknown_object, message_arguments::number, true, "End of unknown object: %lld\n"},
    {reader_message::malformed_font, message_arguments::none, true, "Skipping malformed font.\n"},
    {reader_message::malformed_viewport, message_arguments::none, true, "Skipping malformed viewport.\n"},
    {reader_message::malformed_polytriangle, message_arguments::none, true,
     "Skipping malformed polytriangle.\n"},
    {reader_message::nested_too_deep, message_arguments::number, false,
     "ERROR: RHZ objects nested deeper than %lld levels.\n"},
    {reader_message::held_too_much, message_arguments::number, false,
     "ERROR: RHZ item and open objects would hold more than %lld bytes.\n"},
    {reader_message::stream_items_left_out, message_arguments::none, false,
     "Further messages about this stream's items are left out.\n"},
    {reader_message::not_a_regular_file, message_arguments::path, false,
     "ERROR: RHZ not a regular file: %s\n"},
    {reader_message::gzip_open_failed, message_arguments::none, false, "ERROR: gzip open file failed"},
    {reader_message::gzip_read_failed, message_arguments::none, false, "ERROR: gzip read failed."},
    {reader_message::stream_too_long, message_arguments::number_and_path, false,
     "ERROR: RHZ stream unpacks into more than %lld bytes: %s\n"},
    {reader_message::package_not_found, message_arguments::path, false, "ERROR: RHZ package not found: %s\n"},
    {reader_message::file_too_long, message_arguments::number_and_path, false,
     "ERROR: RHZ file unpacks into more than %lld bytes: %s\n"},
    {reader_message::kept_too_much, message_arguments::number_and_path, false,
     "ERROR: RHZ file keeps more than %lld bytes once parsed: %s\n"},
    {reader_message::manifest_not_found, message_arguments::none, false, "ERROR: RHZ manifest not found.\n"},
    {reader_message::manifest_corrupt, message_arguments::none, false, "ERROR: RHZ manifest corrupt.\n"},
    {reader_message::manifest_version, message_arguments::none, false,
     "ERROR: Unsupported RHZ manifest version.\n"},
    {reader_message::asset_outside_package, message_arguments::text, true,
     "ERROR: Manifest references file outside the package: %s\n"},
    {reader_message::metadata_not_loaded, message_arguments::none, false,
     "WARNING: RHZ failed to load metadata.\n"},
    {reader_message::metadata_not_parsed, message_arguments::none, false,
     "WARNING: RHZ failed to parse metadata.\n"},
    {reader_message::package_messages_left_out, message_arguments::none, false,
     "Further messages about this package are left out.\n"},
    {reader_message::out_of_memory, message_arguments::none, false, "ERROR: RHZ reader ran out of memory.\n"},
}};

/// The form of a kind.
constexpr message_form const& form_of(reader_message kind)
{
    return kReaderMessages[static_cast<std::size_t>(kind)];
}

/// The room that `quote` takes beyond the bytes that it keeps, for the mark of a cut.
inline constexpr std::size_t kQuoteSuffixRoom = 48;

/// A text as a message shows it: each control byte, DEL, C1 control, backslash and ill-formed UTF-8 byte
/// escaped (`\n`, `\t`, `\r`, `\\`, `\x1B`, `\u009B`), and cut to at most `most` bytes with the count of
/// those left out after it. Fills `buffer`, which holds `most` + `kQuoteSuffixRoom` bytes, with a text that
/// ends in a zero, and answers its length.
std::size_t quote(std::string_view text, std::size_t most, char* buffer);

/// Prints messages to standard error, up to a number of repeating ones and a number of bytes. The first
/// repeating message beyond them is replaced by a line that says that the rest are left out, and after that
/// none is printed. A message that says why a read ended is printed once, and always fits: room for those is
/// kept aside. Nothing here allocates or throws.
class reader_log {
public:
    /// `left_out` is the kind of the line that replaces the rest.
    reader_log(std::size_t most_repeating, std::size_t most_bytes, reader_message left_out);

    void print(reader_message kind);
    void print(reader_message kind, long long number);
    /// A text from the input, which is quoted.
    void print(reader_message kind, std::string_view text);
    /// A path, which is quoted with more room.
    void print_path(reader_message kind, std::string_view path);
    void print_path(reader_message kind, long long number, std::string_view path);

    std::size_t printed_bytes() const { return printed_; }

private:
    /// Whether nothing of this form can be printed any more, so that it need not be formatted: a stream
    /// from elsewhere may hold a billion items that each would be.
    bool left_out(message_form const& form) const;
    template <class... Arguments>
    void emit_formatted(message_form const& form, Arguments... arguments);
    void emit(message_form const& form, char const* line, std::size_t length);
    bool admits(message_form const& form, std::size_t length);

    std::size_t repeating_left_;
    std::size_t most_bytes_;
    reader_message left_out_;
    std::size_t printed_ = 0;
    bool told_left_out_ = false;
    std::array<bool, kReaderMessages.size()> printed_once_{};
};

} // namespace rhz
