/*
 * Checks how text from a file is quoted for messages and how reader_log limits what it prints.
 * Quoting has to escape what a terminal could act on, keep readable UTF-8, and cut long text with
 * a count of the bytes left out. The log tests repeat messages far past the limits and pass
 * arguments that don't fit the message.
 */
#include "Helpers.h"
#include "rhz/limits.h"
#include "rhz/reader_log.h"

#include <string>

namespace rhz {
namespace {

std::string Quoted(std::string_view text, std::size_t most)
{
    // quote writes to a bare pointer and returns the length, so the buffer must have room for the
    // suffix on top of the `most` bytes of shown text.
    std::string buffer(most + kQuoteSuffixRoom, '?');
    buffer.resize(quote(text, most, buffer.data()));
    return buffer;
}

TEST(ReaderLog, ShowsNothingThatATerminalWouldActOn)
{
    struct Case {
        std::string_view given;
        std::string shown;
    };
    Case const cases[] = {
        {"plain text, ünïcödé and \xF0\x9F\x98\x80", "plain text, ünïcödé and \xF0\x9F\x98\x80"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"a\nb\tc\rd\x7F", "a\\nb\\tc\\rd\\x7F"},
        {"back\\slash", "back\\\\slash"},
        // C1 controls, which some terminals take as escapes, are well-formed UTF-8 and still shown escaped.
        {"\xC2\x9B"
         "2J\xC2\x80\xC2\xA0",
         "\\u009B2J\\u0080\xC2\xA0"},
        // Each byte of an ill-formed sequence.
        {"x\x80y\xE2\x82Z\xED\xA0\x80\xFF", "x\\x80y\\xE2\\x82Z\\xED\\xA0\\x80\\xFF"},
        {std::string_view("nul\0byte", 8), "nul\\x00byte"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Quoted(c.given, 200), c.shown) << c.given;
}

TEST(ReaderLog, CutsAQuotedTextAtItsRoomWithoutSplittingWhatItShows)
{
    EXPECT_EQ(Quoted(std::string(10, 'a'), 10), std::string(10, 'a'));
    EXPECT_EQ(Quoted(std::string(11, 'a'), 10), std::string(10, 'a') + "...(1 more bytes)");
    // An escape or a character that would not fit whole is left out whole.
    EXPECT_EQ(Quoted("abcdefgh\x1B", 10), "abcdefgh...(1 more bytes)");
    // Nine letters leave one byte of room, and é needs two, so both of its bytes are counted as
    // left out.
    EXPECT_EQ(Quoted("abcdefghi\xC3\xA9", 10), "abcdefghi...(2 more bytes)");
    std::string escapes;
    // Each \x01 is shown as four bytes, so 50 of the 2000000 fit and 1999950 are left out.
    for (std::size_t i = 0; i < kMaxQuotedBytes / 4; ++i)
        escapes += "\\x01";
    EXPECT_EQ(Quoted(std::string(2'000'000, '\x01'), kMaxQuotedBytes), escapes + "...(1999950 more bytes)");
}

TEST(ReaderLog, PrintsRepeatingMessagesUpToItsCountAndRoomThenOneLineForTheRest)
{
    struct Case {
        std::size_t count;
        std::size_t bytes;
        std::size_t printed;
    };
    // "Skipping unknown byte\n" is 22 bytes; 4 KiB of the room is kept for the messages that end a read.
    for (Case const c : {Case{3, 64 << 10, 3}, {1000, 4096 + 22 * 10, 10}, {1000, 4096 + 22 * 10 + 21, 10}}) {
        std::string const messages = MessagesOf([&] {
            reader_log log(c.count, c.bytes, reader_message::stream_items_left_out);
            // The first case stops at its count of 3, the others at their room: beyond the 4096
            // bytes held back, 220 bytes fit ten messages, and 21 more are still one short of an
            // eleventh.
            for (int i = 0; i < 100'000; ++i)
                log.print(reader_message::unknown_byte);
            // Printed in spite of the spent room, and once although it is given twice.
            log.print(reader_message::unexpected_end);
            log.print(reader_message::unexpected_end);
        });
        std::string expected;
        for (std::size_t i = 0; i < c.printed; ++i)
            expected += "Skipping unknown byte\n";
        expected += "Further messages about this stream's items are left out.\nUnexpected end of stream.";
        EXPECT_EQ(messages, expected) << c.count << " " << c.bytes;
    }
}

TEST(ReaderLog, PrintsNothingForAMessageGivenTheWrongArguments)
{
    // Just the last call fits its message, an unknown type with a number; the others lack an
    // argument, have one too many or give the wrong kind, and must leave no trace.
    EXPECT_EQ(MessagesOf([] {
                  reader_log log(10, 64 << 10, reader_message::stream_items_left_out);
                  log.print(reader_message::unknown_type);
                  log.print(reader_message::unknown_byte, 5);
                  log.print(reader_message::unknown_string, 5);
                  log.print_path(reader_message::unknown_string, "a");
                  log.print(reader_message::unknown_type, 5);
              }),
              "Unknown data type: 5\n");
}

} // namespace
} // namespace rhz
