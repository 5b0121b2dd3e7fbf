// Every message that the reading side prints, each from an input that makes it, with a hostile text wherever
// the message quotes one. Whatever a package holds, what reaches standard error is short, and holds nothing
// that would move a terminal's cursor or change its colour.

#include "Helpers.h"
#include "rhz/file_stream.h"
#include "rhz/gzip_stream.h"
#include "rhz/limits.h"
#include "rhz/reader_log.h"
#include "rhz/rhz_package.h"
#include "support/Drawing.h"
#include "support/Files.h"

#include <functional>
#include <new>

namespace rhz {
namespace {

namespace fs = std::filesystem;

// Writes seven bits a byte, the lowest first, with the top bit set on all but the last byte; the
// cast to char drops what lies above eight bits. For 300 the loop appends 0xAC, 300 >> 7 leaves 2,
// and the result is AC 02. Zero still gives one byte.
std::string Varint(u64 value)
{
    std::string bytes;
    for (; value >= 0x80; value >>= 7)
        bytes += static_cast<char>(value | 0x80);
    return bytes + static_cast<char>(value);
}

/// Two megabytes that would clear the screen, ring, and open an 8-bit escape, if they reached a terminal.
std::string Hostile()
{
    // The literal is split after \x9B because a hex escape takes in every hex digit that follows
    // it, so an adjoining "31" would become part of the escape.
    std::string text = "\x1B[2J\x07\xC2\x9B"
                       "31m\xFF";
    // The size counts the eleven bytes above as well, so the text is 2,097,152 bytes long in all,
    // and everything after the eleventh byte is an escape character.
    text.resize(2 << 20, '\x1B');
    return text;
}

// The streams below start with these eight characters, so that reading gets past the header and
// reaches the item under test. Only the bad_header case cuts them short.
constexpr char kHeader[] = "RHZ02.16";

/// What reading a stream prints.
std::string ReadStream(std::string const& stream)
{
    support::MemoryInput input(stream);
    support::RecordingSink sink;
    return MessagesOf([&] { rhz_package::read_primary_graphics(&input, &sink); });
}

/// A sink that has no memory left for polylines.
struct StarvedSink final : geom_sink {
    // Throws out of the reader's own call, so the out_of_memory case tests that the reader turns
    // the exception into a message instead of letting it through to its caller.
    void polyline(point const*, u32) override { throw std::bad_alloc(); }
};

/// What opening a package of these two texts for reading prints; a null text leaves its file out.
std::string OpenPackage(char const* manifest, char const* metadata, package_limits const& limits = {})
{
    // The folder has to outlive the call in the return statement, which still reads the files in
    // it.
    support::TempFolder const folder;
    // WriteFile stores the bytes as given, so both files hold plain text although their names end
    // in .gz. The cases that get as far as parsing rely on the reader accepting that.
    if (manifest)
        support::WriteFile(folder / "manifest.json.gz", manifest);
    if (metadata)
        support::WriteFile(folder / "metadata.json.gz", metadata);
    rhz_package package;
    return MessagesOf([&] { static_cast<void>(package.open_for_read((folder / "").c_str(), limits)); });
}

std::string ManifestOf(std::string const& uri, int count)
{
    std::string assets;
    for (int i = 0; i < count; ++i)
        assets += std::string(i == 0 ? "" : ",") + R"({"URI": ")" + uri + R"("})";
    return R"({"manifestversion": 1, "assets": [)" + assets + "]}";
}

// Enough of a manifest to pass the version check, so that the metadata cases get as far as the
// metadata file.
constexpr char kManifest[] = R"({"manifestversion": 1})";

// One input for one kind of message. The function runs only when the test calls it, and the test
// finds the case by its kind, so the order of the list doesn't matter.
struct Case {
    reader_message kind;
    std::function<std::string()> messages;
    /// What the messages hold.
    std::string expected;
};

// The functions in the list run after this one has returned. Those that use its local texts
// therefore capture them by copy; a capture by reference would dangle. The outer lambdas that
// capture nothing use only constants of the namespace, their own locals and what they call.
std::vector<Case> Cases()
{
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end. The two bytes open object 42, the same as Bytes({0, 42}) further down, and nothing
    // closes it, so the stream ends too early.
    std::string const object = kHeader + std::string("\0\x2A", 2);
    std::string const hostileText = Hostile();
    std::string const shownText = "\\x1B[2J\\x07\\u009B31m\\xFF" + std::string("\\x1B\\x1B\\x1B\\x1B\\x1B");
    return {
        {reader_message::bad_header, [] { return ReadStream("RHZ"); }, "ERROR: Failed to read RHZ header."},
        {reader_message::unexpected_end, [=] { return ReadStream(object); }, "Unexpected end of stream."},
        {reader_message::unknown_type,
         [] {
             // An item starts with a type byte and then a second byte that tells its kind within
             // the type. The message here names the first byte, 8, and the next case's message
             // names the second, 7.
             return ReadStream(kHeader + Bytes({8, 0}));
         },
         "Unknown data type: 8\n"},
        {reader_message::unknown_void,
         [] {
             return ReadStream(kHeader + Bytes({1, 7}));
         },
         "Uknown opcode of type void: 7\n"},
        {reader_message::unknown_byte,
         [] {
             // Type 2 with a second byte that the reader doesn't know, followed by a value of one
             // byte. The cases after it do the same for the other types, each with a value as long
             // as its type needs: four bytes for an int or float, eight for a double.
             return ReadStream(kHeader + Bytes({2, 1, 0}));
         },
         "Skipping unknown byte\n"},
        {reader_message::unknown_int,
         [] {
             return ReadStream(kHeader + Bytes({3, 2, 0, 0, 0, 0}));
         },
         "Skipping unknown int\n"},
        {reader_message::unknown_float,
         [] {
             return ReadStream(kHeader + Bytes({4, 1, 0, 0, 0, 0}));
         },
         "Skipping unknown float\n"},
        {reader_message::unknown_double,
         [] {
             return ReadStream(kHeader + Bytes({5, 1}) + std::string(8, '\0'));
         },
         "Skipping unknown double\n"},
        {reader_message::unknown_varint,
         [] {
             return ReadStream(kHeader + Bytes({6, 1, 0}));
         },
         "Skipping unknown varint\n"},
        {reader_message::unknown_point,
         [] {
             // A point takes two varints, and a zero is one byte in each.
             return ReadStream(kHeader + Bytes({7, 1, 0, 0}));
         },
         "Skipping unknown point.\n"},
        {reader_message::unknown_byte_array,
         [] {
             // For the array types, 32 to 37, the byte after the first two is the count. Zero
             // makes the array empty, so no elements have to follow.
             return ReadStream(kHeader + Bytes({32, 1, 0}));
         },
         "Skipping unknown byte array.\n"},
        {reader_message::unknown_int_array,
         [] {
             return ReadStream(kHeader + Bytes({33, 1, 0}));
         },
         "Skipping unknown int array.\n"},
        {reader_message::unknown_float_array,
         [] {
             return ReadStream(kHeader + Bytes({34, 1, 0}));
         },
         "Skipping unknown float array.\n"},
        {reader_message::unknown_double_array,
         [] {
             return ReadStream(kHeader + Bytes({35, 1, 0}));
         },
         "Skipping unknown double array.\n"},
        {reader_message::unknown_varint_array,
         [] {
             return ReadStream(kHeader + Bytes({36, 1, 0}));
         },
         "Skipping unknown varint array.\n"},
        {reader_message::unknown_point_array,
         [] {
             return ReadStream(kHeader + Bytes({37, 1, 0}));
         },
         "Skipping unknown point array.\n"},
        {reader_message::unknown_string,
         [=] {
             // The length goes before the text as a varint: 2,097,152 is 2 to the 21st, which
             // gives 80 80 80 01. The text is really there in full, so the reader has to skip all
             // of it while quoting only its beginning.
             return ReadStream(kHeader + Bytes({63, 1}) + Varint(hostileText.size()) + hostileText);
         },
         "Skipping unknown string: " + shownText},
        {reader_message::unexpected_member,
         [] {
             // Type 2 as in the unknown byte above, but with 0 as its second byte, which the
             // reader knows as a member of an object. Here no object is open that it could belong
             // to.
             return ReadStream(kHeader + Bytes({2, 0, 0}));
         },
         "Unexpected object member"},
        {reader_message::unknown_object,
         [] {
             // The bytes 0, 50 open an object of an unknown kind and 0, 63 close it. The next case
             // reads the same stream, because opening and closing print messages of different
             // kinds and each kind needs a case.
             return ReadStream(kHeader + Bytes({0, 50, 0, 63}));
         },
         "Skipping unknown object: 50\n"},
        {reader_message::end_of_unknown_object,
         [] {
             return ReadStream(kHeader + Bytes({0, 50, 0, 63}));
         },
         "End of unknown object: 50\n"},
        {reader_message::malformed_font,
         [] {
             // Opens object 37 and closes it at once, so the font has no members when it is
             // checked. The viewport below, object 38, is made the same way.
             return ReadStream(kHeader + Bytes({0, 37, 0, 63}));
         },
         "Skipping malformed font.\n"},
        {reader_message::malformed_viewport,
         [] {
             return ReadStream(kHeader + Bytes({0, 38, 0, 63}));
         },
         "Skipping malformed viewport.\n"},
        {reader_message::malformed_polytriangle,
         [] {
             // Object 47 holds a point array with count 2, which is the two coordinates of one
             // point, and a varint array whose single entry is 5; then it is closed.
             return ReadStream(kHeader + Bytes({0, 47, 37, 0, 2, 0, 0, 36, 0, 1, 5, 0, 63}));
         },
         "Skipping malformed polytriangle.\n"},
        {reader_message::nested_too_deep,
         [] {
             std::string stream = kHeader;
             // Opens one object more than the 256 levels that the message names and closes none,
             // so the last opening is the one that goes too deep.
             for (int i = 0; i < 257; ++i)
                 stream += Bytes({0, 42});
             return ReadStream(stream);
         },
         "ERROR: RHZ objects nested deeper than 256 levels.\n"},
        {reader_message::held_too_much,
         [] {
             // Announces 4,294,967,295 entries and then ends. The message can only come from the
             // count, so the reader has to refuse before it waits for the entries; otherwise the
             // end of the stream would be reported instead.
             return ReadStream(kHeader + Bytes({37, 44}) + Varint(0xFFFFFFFF));
         },
         "ERROR: RHZ item and open objects would hold more than " + std::to_string(kMaxHeldBytes) +
             " bytes.\n"},
        {reader_message::stream_items_left_out,
         [] {
             std::string stream = kHeader;
             // Each item prints a line of 21 bytes, so a thousand of them would come to 21,000
             // bytes. That has to be more than the reader grants to a stream's items, or the
             // closing line would not appear.
             for (int i = 0; i < 1000; ++i)
                 stream += Bytes({8, 0});
             return ReadStream(stream);
         },
         "Further messages about this stream's items are left out.\n"},
        {reader_message::not_a_regular_file,
         [] {
             support::TempFolder const folder;
             // Opens the folder itself as if it were a file; the constructor alone prints the
             // message. The expected text stops at the colon, since what follows depends on the
             // temporary folder.
             return MessagesOf([&] { gzip_is input((folder / "").c_str()); });
         },
         "ERROR: RHZ not a regular file: "},
        {reader_message::gzip_open_failed, [] { return MessagesOf([] { gzip_is input("/missing/a.rhz"); }); },
         "ERROR: gzip open file failed"},
        {reader_message::gzip_read_failed,
         [] {
             support::TempFolder const folder;
             // A gzip header, and then what no deflate stream can start with.
             support::WriteFile(folder / "a.rhz",
                                Bytes({0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF}));
             // The message comes from the read and not from the opening, so the read has to take
             // place inside the captured call.
             return MessagesOf([&] {
                 gzip_is input((folder / "a.rhz").c_str());
                 char byte = 0;
                 static_cast<void>(input.read(&byte, 1));
             });
         },
         "ERROR: gzip read failed."},
        {reader_message::stream_too_long,
         [] {
             support::TempFolder const folder;
             // Eleven bytes, one more than the bound of 10 given below. The read asks for 20, so
             // it is the bound that stops it and not the size of the buffer.
             WriteGzipFile(folder / "a.rhz", "", 11, 'a');
             return MessagesOf([&] {
                 gzip_is input((folder / "a.rhz").c_str(), 10);
                 char bytes[20];
                 static_cast<void>(input.read(bytes, sizeof bytes));
             });
         },
         "ERROR: RHZ stream unpacks into more than 10 bytes: "},
        {reader_message::package_not_found,
         [=] {
             return MessagesOf([&] {
                 static_cast<void>(rhz_package().open_for_read(("/missing/" + hostileText).c_str()));
             });
         },
         "ERROR: RHZ package not found: /missing/\\x1B[2J"},
        {reader_message::file_too_long, [] { return OpenPackage(kManifest, "{}", {.manifest_bytes = 10}); },
         "ERROR: RHZ file unpacks into more than 10 bytes: "},
        {reader_message::kept_too_much,
         [] { return OpenPackage(ManifestOf("a", 100).c_str(), "{}", {.manifest_kept_bytes = 1000}); },
         "ERROR: RHZ file keeps more than 1000 bytes once parsed: "},
        {reader_message::manifest_not_found, [] { return OpenPackage(nullptr, "{}"); },
         "ERROR: RHZ manifest not found.\n"},
        {reader_message::manifest_corrupt, [] { return OpenPackage("{\"manifestversion\": ", "{}"); },
         "ERROR: RHZ manifest corrupt.\n"},
        {reader_message::manifest_version, [] { return OpenPackage(R"({"manifestversion": 2})", "{}"); },
         "ERROR: Unsupported RHZ manifest version.\n"},
        {reader_message::asset_outside_package,
         [] { return OpenPackage(ManifestOf("/\\u001b[2J" + std::string(1000, 'a'), 1).c_str(), "{}"); },
         "ERROR: Manifest references file outside the package: /\\x1B[2J" + std::string(192, 'a') +
             "...(808 more bytes)\n"},
        {reader_message::metadata_not_loaded, [] { return OpenPackage(kManifest, nullptr); },
         "WARNING: RHZ failed to load metadata.\n"},
        {reader_message::metadata_not_parsed, [] { return OpenPackage(kManifest, "{"); },
         "WARNING: RHZ failed to parse metadata.\n"},
        {reader_message::package_messages_left_out,
         [] { return OpenPackage(ManifestOf("/", 1000).c_str(), "{}"); },
         "Further messages about this package are left out.\n"},
        {reader_message::out_of_memory,
         [] {
             // A point array for id 44 with one point, which the reader hands to the sink as a
             // polyline. That call is where the memory runs out.
             std::string const stream = kHeader + Bytes({37, 44, 2, 2, 2});
             support::MemoryInput input(stream);
             StarvedSink sink;
             return MessagesOf([&] { rhz_package::read_primary_graphics(&input, &sink); });
         },
         "ERROR: RHZ reader ran out of memory.\n"},
    };
}

/// Nothing but printable ASCII and line ends, since every other byte of the input is shown escaped.
bool Tame(std::string const& messages)
{
    // Where char is signed, bytes from 0x80 up are negative and fail the lower comparison; where
    // it is unsigned, they fail the upper one. The upper one also shuts out 0x7F, the delete
    // character.
    return std::ranges::all_of(messages, [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7F); });
}

TEST(ReaderMessages, EachKindIsPrintedTameAndShort)
{
    std::vector<Case> const cases = Cases();
    // Goes through the reader's table of messages and not through the cases, so a message added to
    // the table without a case fails here.
    for (message_form const& form : kReaderMessages) {
        auto const c = std::ranges::find(cases, form.kind, &Case::kind);
        // Has to be an ASSERT, which leaves the test: the iterator is dereferenced next, and the
        // end must not be.
        ASSERT_NE(c, cases.end()) << "no case prints " << form.format;

        std::string const messages = c->messages();
        EXPECT_THAT(messages, testing::HasSubstr(c->expected)) << form.format;
        EXPECT_TRUE(Tame(messages)) << form.format;
        EXPECT_LE(messages.size(), kMaxStreamMessageBytes + kMaxFileMessageBytes) << form.format;
    }
}

TEST(ReaderMessages, OneReadOfAPackagePrintsAtMost64KiB)
{
    // Cut to 1,000 bytes because the text is repeated 10,000 times. Each round takes 1,011 bytes,
    // so the stream unpacks into about 10 MB.
    std::string const hostileText = Hostile().substr(0, 1000);
    std::string stream = kHeader;
    // Each round holds four things to report: an unknown string, the start and the end of an
    // unknown object, and a member outside any object.
    for (int i = 0; i < 10'000; ++i)
        stream += Bytes({63, 1}) + Varint(hostileText.size()) + hostileText + Bytes({0, 50, 0, 63, 2, 0, 0});
    // Leaves an object open at the end, which causes the message that the last check looks for. It
    // must still appear after the messages about items have been cut off.
    stream += Bytes({0, 42});

    support::TempFolder const folder;
    std::string controls;
    for (int i = 0; i < 1000; ++i)
        controls += "\\u0001";
    // The leading ../ makes each of the 150 assets point outside the package, so each one is a
    // reason for a message.
    support::WriteFile(folder / "manifest.json.gz", ManifestOf("../" + controls, 150));
    support::WriteFile(folder / "metadata.json.gz", "{}");
    WriteGzipFile(folder / "primaryGraphics.rhz", stream, 0, ' ');

    // Opening the package and reading its stream share one capture, so the bound below holds for
    // the sum of both and not for each alone.
    std::string const messages = MessagesOf([&] {
        rhz_package package;
        static_cast<void>(package.open_for_read((folder / "").c_str()));
        gzip_is input((folder / "primaryGraphics.rhz").c_str());
        support::RecordingSink sink;
        rhz_package::read_primary_graphics(&input, &sink);
    });
    EXPECT_LE(messages.size(), std::size_t{64} << 10);
    EXPECT_THAT(messages, testing::HasSubstr("Further messages about this package are left out.\n"));
    EXPECT_THAT(messages, testing::HasSubstr("Further messages about this stream's items are left out.\n"));
    EXPECT_TRUE(Tame(messages));
    EXPECT_THAT(messages, testing::EndsWith("Unexpected end of stream."));
}

} // namespace
} // namespace rhz
