/*
 * Checks how geom_reader turns RHZ bytes into geom_sink calls, and what it prints when the bytes
 * are bad or too costly. Streams come from geom_writer, which is itself a sink, or are spelled out
 * by hand behind the eight characters RHZ02.16. Read replays a stream into a RecordingSink and
 * returns the recorded calls with the text that reached standard error. An item starts with a type
 * byte and an opcode byte; type 0 opens the object that the opcode names, and 0, 63 closes the
 * innermost one.
 */
#include "Helpers.h"
#include "rhz/geom_reader.h"
#include "rhz/geom_writer.h"
#include "rhz/gzip_stream.h"
#include "rhz/rhz_package.h"
#include "support/Drawing.h"
#include "support/Files.h"

#include <algorithm>
#include <functional>
#include <new>

namespace rhz {
namespace {

using Calls = std::vector<std::string>;
using testing::ElementsAre;

constexpr char kBadHeader[] = "ERROR: Failed to read RHZ header.";
constexpr char kCutShort[] = "Unexpected end of stream.";
constexpr char kTooDeep[] = "ERROR: RHZ objects nested deeper than 256 levels.\n";
constexpr char kLeftOut[] = "Further messages about this stream's items are left out.\n";

std::string Repeated(std::string const& text, int count)
{
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// Each attribute gets a value that differs from the one in force, because geom_writer leaves out a
// repeat and the replay would then lack that call. Radii of 200 and 100 keep the arc from being
// written in a simpler form.
void DrawEverything(geom_sink& sink)
{
    // The step from INT32_MAX to INT32_MIN does not fit into 32 bits, and must still lead back to
    // the same point.
    point const points[] = {{-5, 7}, {INT32_MAX, 300}, {INT32_MIN, -300}};
    u32 const numbers[] = {2, 0, 1};
    u32 const colors[] = {0xFF0000FF, 0xFF00FF00, 0x80FF0000};
    float const dashes[] = {1.5, -2};
    u8 const tenBytes[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 255};
    double const transform[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0.1};

    sink.header(2, 16);
    sink.begin_canvas(0xFFFFFFFF);
    sink.viewport("mm", transform);
    sink.set_fill(0xFF112233);
    sink.set_fill(0);
    sink.set_color(0x01020304);
    sink.set_line_weight(300);
    sink.set_miter_angle(0.5);
    sink.set_miter_length(4);
    sink.set_line_caps(9, 3);
    sink.set_line_join(1);
    sink.define_line_pattern(dashes, 2);
    sink.set_line_pattern(0);
    sink.define_font("Sans", "Bold", -3, 1.5, tenBytes);
    sink.set_font(0);
    sink.set_db_id(UINT32_MAX, 0);
    sink.set_db_id(8, 1);
    sink.set_layer(5);
    sink.set_link(6);
    sink.clip(numbers, 1, points, 2, numbers, 3);
    sink.clip(numbers, 1, points + 1, 2, nullptr, 0);
    sink.clip(nullptr, 0, nullptr, 0, nullptr, 0);
    sink.arc({-1, 2}, 200, 100, 0.25, 1, 2);
    sink.circle({3, 4}, 5);
    sink.circular_arc({5, 6}, 7, 0.5, 1.5);
    sink.polyline(points, 3);
    sink.dot({-9, -9});
    sink.polytriangle(points, colors, 3, numbers, 3);
    sink.polytriangle(points, nullptr, 3, numbers, 3);
    sink.raster({-1, 1}, 2, 3, 4);
    sink.text("Büro", {2, 2}, 12, numbers, 3, 1, 2, 3, false);
    sink.text(nullptr, {3, 3}, 12, nullptr, 0, 4, 5, 6, false);
}

std::string StreamOfEverything()
{
    support::MemoryOutput output;
    geom_writer writer(&output);
    DrawEverything(writer);
    writer.end_object();
    return output.bytes;
}

struct Outcome {
    Calls calls;
    std::string messages;
};

Outcome Read(std::string const& stream, stream_limits const& limits = {})
{
    support::MemoryInput input(stream);
    support::RecordingSink sink;
    Outcome outcome;
    outcome.messages = MessagesOf([&] { rhz_package::read_primary_graphics(&input, &sink, limits); });
    outcome.calls = sink.Recorded().calls;
    return outcome;
}

std::string TooMuch(std::size_t heldBytes)
{
    return "ERROR: RHZ item and open objects would hold more than " + std::to_string(heldBytes) + " bytes.\n";
}

// Seven bits to a byte, lowest first, with the high bit set on all but the last byte. 300 gives
// 0xAC, 0x02: its low seven bits are 44, or 0xAC with the high bit, and 300 >> 7 is 2.
std::string Varint(std::uint64_t value)
{
    std::string bytes;
    for (; value >= 0x80; value >>= 7)
        bytes += static_cast<char>((value & 0x7F) | 0x80);
    return bytes + static_cast<char>(value);
}

/// A header and a canvas around what `draw` writes and a layer.
std::string Drawn(std::function<void(geom_sink&)> const& draw)
{
    support::MemoryOutput output;
    geom_writer writer(&output);
    writer.header(2, 16);
    writer.begin_canvas(0xFFFFFFFF);
    draw(writer);
    // Shows whether the reader went on after the drawn item: a whole read of one item records four
    // calls, the header, the canvas, the item and this layer.
    writer.set_layer(9);
    writer.end_object();
    return output.bytes;
}

/// Expects that the items give these messages and no call, and that the reader goes on after them.
void ExpectSkipped(std::string const& items, std::string const& messages)
{
    // Bytes 6, 4, 9 are a varint item that sets layer 9. If the reader took too few or too many
    // bytes for the items before it, the layer call would be missing.
    Outcome const outcome = Read("RHZ02.16" + items + Bytes({6, 4, 9}));
    EXPECT_EQ(outcome.messages, messages);
    EXPECT_EQ(outcome.calls, (Calls{"header 2 16", "set_layer 9"})) << messages;
}

TEST(GeomReader, ReplaysEveryOperationAsItWasWritten)
{
    support::RecordingSink direct;
    DrawEverything(direct);

    Outcome const outcome = Read(StreamOfEverything());
    EXPECT_EQ(outcome.calls, direct.Recorded().calls);
    EXPECT_EQ(outcome.messages, "");
}

TEST(GeomReader, CopyOfAStreamEqualsIt)
{
    std::string const stream = StreamOfEverything();
    support::MemoryInput input(stream);
    support::MemoryOutput copy;
    geom_writer writer(&copy);
    geom_reader(&writer, &input).read_stream();
    // The reader does not hand the end of the canvas on to the sink, so the copy needs this call
    // to get the stream's last two bytes.
    writer.end_object();
    EXPECT_EQ(copy.bytes, stream);

    geom_metrics const& m = writer.metrics();
    EXPECT_THAT(
        (std::vector{m.plines, m.dots, m.circles, m.circ_arcs, m.arcs, m.rasters, m.line_patterns, m.fonts}),
        testing::Each(1U));
    EXPECT_THAT((std::vector{m.pline_points, m.ptris, m.ptri_points, m.ptri_indices, m.texts}),
                testing::ElementsAre(3, 2, 6, 6, 2));
}

TEST(GeomReader, StreamCutAtAnyLengthGivesItsWholeItemsAndOneMessage)
{
    std::string const stream = StreamOfEverything();
    Calls const all = Read(stream).calls;
    // Runs from an empty stream to one byte short of the whole. Below 8 bytes the header is
    // incomplete. From 9 on the canvas has begun and is not closed, so the end of input is
    // unexpected even between two items.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        Outcome const outcome = Read(stream.substr(0, length));
        // A header alone is a whole stream.
        EXPECT_EQ(outcome.messages, length < 8 ? kBadHeader : length == 8 ? "" : kCutShort) << length;
        // The calls must be a prefix of the full list, with the first mismatch at their own end.
        // An item cut in half therefore gives no call.
        EXPECT_EQ(std::ranges::mismatch(outcome.calls, all).in1, outcome.calls.end()) << length;
    }
}

TEST(GeomReader, BadHeaderStopsIt)
{
    for (std::string const header : {"PNG02.16", "RHZ02,16", "RHZ-2.16", "RHZ02.-1"}) {
        Outcome const outcome = Read(header + Bytes({6, 4, 9}));
        EXPECT_EQ(outcome.messages, kBadHeader);
        EXPECT_EQ(outcome.calls, Calls{});
    }
}

TEST(GeomReader, SkipsItemsThatItDoesNotKnow)
{
    std::string const four(4, '\1');
    ExpectSkipped(Bytes({1, 99}), "Uknown opcode of type void: 99\n");
    ExpectSkipped(Bytes({2, 99, 1}), "Skipping unknown byte\n");
    ExpectSkipped(Bytes({3, 99}) + four, "Skipping unknown int\n");
    ExpectSkipped(Bytes({4, 99}) + four, "Skipping unknown float\n");
    ExpectSkipped(Bytes({5, 99}) + four + four, "Skipping unknown double\n");
    // A varint goes on until a byte without the high bit, even past the ten bytes that 64 bits
    // need. Here 21 bytes belong to one number.
    ExpectSkipped(Bytes({6, 99}) + std::string(20, '\xFF') + '\1', "Skipping unknown varint\n");
    ExpectSkipped(Bytes({7, 99, 1, 1}), "Skipping unknown point.\n");
    ExpectSkipped(Bytes({32, 99, 4}) + four, "Skipping unknown byte array.\n");
    ExpectSkipped(Bytes({33, 99, 1}) + four, "Skipping unknown int array.\n");
    ExpectSkipped(Bytes({34, 99, 1}) + four, "Skipping unknown float array.\n");
    ExpectSkipped(Bytes({35, 99, 1}) + four + four, "Skipping unknown double array.\n");
    ExpectSkipped(Bytes({36, 99, 4}) + four, "Skipping unknown varint array.\n");
    ExpectSkipped(Bytes({37, 99, 4}) + four, "Skipping unknown point array.\n");
    // The length covers all four bytes, so the x behind the zero byte is skipped though it is not
    // printed. The %n comes out literally, which shows that the text does not serve as a printf
    // format.
    ExpectSkipped(Bytes({63, 99, 4, '%', 'n', 0, 'x'}), "Skipping unknown string: %n.\n");
    ExpectSkipped(Bytes({8, 0, 64, 0}), "Unknown data type: 8\nUnknown data type: 64\n");
    // A dot item without points, and then an end while no object is open: neither gives a message.
    ExpectSkipped(Bytes({37, 48, 0, 0, 63}), "");
    ExpectSkipped(Bytes({6, 0, 1}), "Unexpected object member");
}

TEST(GeomReader, EndOfAnUnknownObjectLeavesTheCanvasOpen)
{
    // Object 50 lies inside the canvas, and its end closes that object alone. The canvas is still
    // open when the bytes run out, hence the last message; had it been closed, the stream would be
    // whole.
    EXPECT_EQ(Read("RHZ02.16" + Bytes({0, 42, 0, 50, 6, 0, 1, 0, 63})).messages,
              "Skipping unknown object: 50\nUnexpected object memberEnd of unknown object: 50\n" +
                  std::string(kCutShort));
}

TEST(GeomReader, PrintsAHundredMessagesAboutItemsAndOneLineForTheRest)
{
    // The limit lies between 100 and 101 messages, and 100,000 print no more than 101 do. Only the
    // printing stops, as the layer behind the items is still set.
    std::string const hundred = Repeated("Skipping unknown byte\n", 100);
    for (int const count : {100, 101, 100'000})
        ExpectSkipped(Repeated(Bytes({2, 99, 1}), count), count == 100 ? hundred : hundred + kLeftOut);
}

TEST(GeomReader, ObjectNestedBeyond256LevelsStopsTheRead)
{
    // The canvas and 255 objects of an unknown kind reach the deepest level, where a polyline is still drawn.
    std::string const polyline = Bytes({37, 44, 2, 2, 2});
    // In the polyline, 2, 2, 2 is a count of two coordinates, each 1, as the low bit of a
    // coordinate holds its sign. The 0, 50 after the first polyline would be level 257, so the
    // second one must not be drawn.
    std::string const stream = "RHZ02.16" + Bytes({0, 42, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF}) +
                               Repeated(Bytes({0, 50}), 255) + polyline + Bytes({0, 50}) + polyline;

    // Behind them lie 8 MiB of zeros, which would open an object for every two bytes.
    support::TempFolder const folder;
    WriteGzipFile(folder / "deep.rhz", stream, 8 << 20, '\0');
    gzip_is input((folder / "deep.rhz").c_str());
    support::RecordingSink sink;
    std::string const messages = MessagesOf([&] { geom_reader(&sink, &input).read_stream(); });

    EXPECT_THAT(sink.Recorded().calls,
                ElementsAre("header 2 16", "begin_canvas ffffffff", "polyline [(1,1)]"));
    // The message that ends the read is not one about an item.
    EXPECT_EQ(messages, Repeated("Skipping unknown object: 50\n", 100) + kLeftOut + kTooDeep);
    std::string rest(9 << 20, '\0');
    EXPECT_GT(input.read(rest.data(), rest.size()), (8U << 20) - 65536) << "the zeros are left unread";
}

TEST(GeomReader, TighterDepthStopsTheReadSooner)
{
    // The writer's two levels: a polytriangle inside the canvas.
    point const points[3] = {};
    u32 const indices[] = {0, 1, 2};
    Outcome const mesh =
        Read(Drawn([&](geom_sink& sink) { sink.polytriangle(points, nullptr, 3, indices, 3); }),
             {.object_depth = 2});
    EXPECT_EQ(mesh.messages, "");
    EXPECT_EQ(mesh.calls.size(), 4);

    // The second object 50 would be level three. The canvas has no fill member here, and
    // begin_canvas is not called before one is read, so the header is the sole call.
    Outcome const deeper = Read("RHZ02.16" + Bytes({0, 42, 0, 50, 0, 50, 6, 4, 9}), {.object_depth = 2});
    EXPECT_EQ(deeper.messages,
              "Skipping unknown object: 50\nERROR: RHZ objects nested deeper than 2 levels.\n");
    EXPECT_EQ(deeper.calls, Calls{"header 2 16"});
}

TEST(GeomReader, RunningOutOfMemoryEndsTheReadWithAMessage)
{
    // Throws from inside a sink call, while the reader is at work. read_stream must still return
    // normally and go no further: if it reached the second layer, the message would come twice.
    struct ExhaustedSink final : geom_sink {
        void set_layer(u32) override { throw std::bad_alloc(); }
    };
    std::string const stream = "RHZ02.16" + Bytes({6, 4, 9, 6, 4, 9});
    support::MemoryInput input(stream);
    ExhaustedSink sink;
    EXPECT_EQ(MessagesOf([&] { geom_reader(&sink, &input).read_stream(); }),
              "ERROR: RHZ reader ran out of memory.\n");
}

TEST(GeomReader, MemberOfAnotherTypeOrOneTooManyIsUnexpected)
{
    // A point, an int32 that a raster has no place for, then four varints where three are wanted.
    // Each stray member gives a message, and the others keep their order, so 1, 2, 3 are used and
    // 4 is dropped.
    std::string const raster =
        Bytes({0, 45, 7, 0, 2, 4, 3, 0, 9, 9, 9, 9, 6, 0, 1, 6, 0, 2, 6, 0, 3, 6, 0, 4, 0, 63});
    Outcome const outcome = Read("RHZ02.16" + raster);
    EXPECT_EQ(outcome.messages, "Unexpected object memberUnexpected object member");
    EXPECT_EQ(outcome.calls.back(), "raster (1,2) 1 2 3");
}

TEST(GeomReader, ObjectWithAShortArrayNeverReachesTheSink)
{
    std::string const end = Bytes({0, 63});
    std::string const twoPoints = Bytes({0, 47, 37, 0, 4, 0, 0, 2, 2});
    ExpectSkipped(Bytes({0, 38, 63, 0, 0, 35, 0, 15}) + std::string(120, '\0') + end,
                  "Skipping malformed viewport.\n");
    ExpectSkipped(Bytes({0, 37}) + end, "Skipping malformed font.\n");
    // Index 2 asks for a third point where there are two.
    ExpectSkipped(twoPoints + Bytes({36, 0, 3, 0, 1, 2}) + end, "Skipping malformed polytriangle.\n");
    // One colour for two points: a mesh has either no colours or one for each point.
    ExpectSkipped(twoPoints + Bytes({36, 0, 0, 33, 0, 1, 9, 9, 9, 9}) + end,
                  "Skipping malformed polytriangle.\n");
}

TEST(GeomReader, ItemThatWouldHoldMoreThanTheBoundStopsTheRead)
{
    point const points[10] = {};
    u32 const numbers[] = {0, 1, 2};
    // 80 bytes.
    std::string const polyline = Drawn([&](geom_sink& sink) { sink.polyline(points, 10); });
    // 24 bytes of points and 12 of indices, which the 12 bytes of colours take to 48.
    std::string const mesh =
        Drawn([&](geom_sink& sink) { sink.polytriangle(points, numbers, 3, numbers, 3); });
    // A text of 20 bytes that holds the 4 before its zero byte once read, and 4 bytes for each advance.
    auto const text = [](unsigned char advances) {
        // The string needs 20 bytes while it is read, then counts for its 4 characters alone. Four
        // advances make 4 + 4 * 4 = 20 and fit; five make 24 and do not. If the string went on
        // counting as 20, even one advance would be refused.
        return "RHZ02.16" + Bytes({0, 42, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 46, 63, 0, 20}) + "abcd" +
               std::string(16, '\0') + Bytes({7, 0, 0, 0, 6, 0, 0}) + Repeated(Bytes({4, 0, 0, 0, 0, 0}), 3) +
               Bytes({36, 0, advances}) + std::string(advances, '\1') + Bytes({0, 63, 6, 4, 9, 0, 63});
    };

    struct Case {
        std::string stream;
        std::size_t heldBytes;
        bool whole;
    };
    for (Case const& c : {Case{polyline, 80, true},
                          {polyline, 79, false},
                          {mesh, 48, true},
                          {mesh, 47, false},
                          {text(4), 20, true},
                          {text(5), 20, false}}) {
        Outcome const outcome = Read(c.stream, {.held_bytes = c.heldBytes});
        // Neither the item nor the open canvas is completed, and nothing after them is read.
        EXPECT_EQ(outcome.messages, c.whole ? "" : TooMuch(c.heldBytes)) << c.heldBytes;
        EXPECT_EQ(outcome.calls.size(), c.whole ? 4 : 2) << c.heldBytes;
    }
}

TEST(GeomReader, DefaultBoundAdmitsAPolylineOfItsSizeAndNoPointMore)
{
    struct PointCounter final : geom_sink {
        void polyline(point const*, u32 count) override { points += count; }

        std::size_t points = 0;
    };
    // Rounded down to whole points, so one point more is beyond the bound in any case. The
    // stream's own count is in coordinates, two to a point.
    std::size_t const most = kMaxHeldBytes / sizeof(point);
    for (std::size_t const count : {most, most + 1}) {
        // Each point is two one-byte varints.
        std::string const stream =
            "RHZ02.16" + Bytes({37, 44}) + Varint(2 * count) + std::string(2 * count, '\0');
        support::MemoryInput input(stream);
        PointCounter sink;
        std::string const messages = MessagesOf([&] { geom_reader(&sink, &input).read_stream(); });
        EXPECT_EQ(sink.points, count == most ? most : 0);
        EXPECT_EQ(messages, count == most ? "" : TooMuch(kMaxHeldBytes));
    }
}

TEST(GeomReader, CountOfFourBillionStopsTheReadBeforeItsValues)
{
    struct CountedInput final : input_stream {
        explicit CountedInput(std::string_view bytes) : inner(bytes) {}
        std::size_t read(void* data, std::size_t count) override
        {
            std::size_t const got = inner.read(data, count);
            given += got;
            return got;
        }
        bool is_open() const override { return true; }

        support::MemoryInput inner;
        std::size_t given = 0;
    };
    // These are the types that carry a count: the arrays from 32 to 37, and the string, 63. The
    // bytes FF FF FF FF 0F are the varint 4294967295, which passes the bound even at one byte a
    // value. The refusal has to come from the count alone, before room is made or values are read.
    for (u8 const type : {32, 33, 34, 35, 36, 37, 63}) {
        std::string const stream =
            "RHZ02.16" + Bytes({0, 42, type, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) + std::string(1 << 20, '\0');
        CountedInput input(stream);
        geom_sink sink;
        std::string const messages = MessagesOf([&] { geom_reader(&sink, &input).read_stream(); });
        EXPECT_EQ(messages, TooMuch(kMaxHeldBytes)) << int{type};
        EXPECT_LE(input.given, 65536) << "no more than the reader reads ahead";
    }
}

} // namespace
} // namespace rhz
