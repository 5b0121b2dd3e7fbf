/*
 * Checks the bytes that geom_writer puts out and the state that decides whether it puts out any.
 * The writer remembers the last point, the attributes in force, the clip, the viewport, and the
 * patterns and fonts it has defined. The result of a call thus depends on the calls before it, and
 * the steps inside a test cannot be reordered freely. Written hands over the bytes since its last
 * call and empties the output, so that each step can be checked alone.
 */
#include "Helpers.h"
#include "rhz/geom_writer.h"
#include "support/Drawing.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace rhz {
namespace {

constexpr double kPi = std::numbers::pi;
// The steps between the corners are (4,0) and (-4,3). A coordinate is written as twice its size,
// plus 1 if it is negative, so they appear as 8, 0 and 9, 6 in the expected bytes.
constexpr point kTriangle[] = {{0, 0}, {4, 0}, {0, 3}};
constexpr u32 kIndices[] = {0, 1, 2};
constexpr u8 kTenBytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

struct GeomWriter : testing::Test {
    /// The bytes since the last call.
    std::string Written() { return std::exchange(output.bytes, {}); }

    // Declared before the writer that gets its address, so that it is destroyed after it.
    support::MemoryOutput output;
    geom_writer writer{&output};
};

TEST_F(GeomWriter, FrameIsEightCharactersAndAnOpenCanvas)
{
    writer.header(2, 16);
    writer.begin_canvas(0xFF332211);
    writer.end_object();
    EXPECT_EQ(Written(), "RHZ02.16" + Bytes({0, 42, 3, 0, 0x11, 0x22, 0x33, 0xFF, 0, 63}));

    // The header stays at eight characters: RHZ100.16 would be nine and loses its last.
    writer.header(100, 16);
    EXPECT_EQ(Written(), "RHZ100.1");
}

TEST_F(GeomWriter, PointsAreStepsFromThePreviousPointOfAnyItem)
{
    // The first dot is a step of (3,1) from the origin, written 6, 2. The second is (-1,0),
    // written 3, 0; the common zigzag form would give 1 for -1.
    writer.dot({3, 1});
    writer.dot({2, 1});
    EXPECT_EQ(Written(), Bytes({37, 48, 2, 6, 2, 37, 48, 2, 3, 0}));

    // The step from (2,1) is (150,-2): 150 doubles to 300, the varint 0xAC, 0x02, and -2 gives 5.
    // The empty polyline does not move the last point, as the raw step after it, (1,-1), still
    // counts from this centre.
    writer.circle({152, -1}, 5);
    writer.polyline(nullptr, 0);
    EXPECT_EQ(Written(), Bytes({39, 43, 0xAC, 0x02, 5, 5, 37, 44, 0}));

    writer.write_point_raw(153, -2);
    EXPECT_EQ(Written(), Bytes({2, 0, 0, 0, 3, 0, 0, 0}));

    EXPECT_EQ(geom_writer::encode_delta(-INT32_MAX), 0xFFFFFFFF);
    EXPECT_EQ(writer.write_varint(UINT64_MAX), 10U);
}

TEST_F(GeomWriter, AttributesAreWrittenOnlyWhenTheyChange)
{
    // With n = 0 these are the values a writer starts with, so set(0) writes nothing: 0xFF000000
    // for the colour, 2 for the join and the second cap, 0 for the rest.
    auto const set = [&](u32 n) {
        writer.set_fill(n);
        writer.set_color(0xFF000000 + n);
        writer.set_line_weight(n);
        writer.set_miter_angle(1.0F * n);
        writer.set_miter_length(2.0F * n);
        writer.set_line_caps(n, 2);
        writer.set_line_join(2 + n);
        writer.set_line_pattern(n);
        writer.set_font(n);
        writer.set_db_id(n, 0);
        writer.set_layer(n);
        writer.set_link(n);
    };
    set(0);
    EXPECT_EQ(Written(), "");

    set(1);
    set(1);
    // Caps 1 and 2 share one number, 1 * 16 + 2 = 0x12.
    EXPECT_EQ(Written(), Bytes({3, 1, 1, 0, 0, 0, 3, 11, 1, 0, 0, 0xFF, 6, 6, 1}) +
                             Bytes({4, 7, 0, 0, 0x80, 0x3F, 4, 8, 0, 0, 0, 0x40, 6, 34, 0x12, 6, 35, 3}) +
                             Bytes({6, 9, 1, 6, 16, 1, 6, 13, 1, 6, 4, 1, 6, 5, 1}));
    geom_metrics const& m = writer.metrics();
    EXPECT_THAT((std::vector{m.fills, m.colors, m.line_weights, m.miters, m.miter_lengths, m.line_caps,
                             m.line_joins, m.line_pat_refs, m.db_ids, m.layers, m.links}),
                testing::Each(1U));

    // The same id with another second argument is no change. Id 2 is one, and the second argument
    // of 1 turns opcode 13 into 14. A fill of 0 has an item without a value, 1, 2.
    writer.set_db_id(1, 1);
    writer.set_db_id(2, 1);
    writer.set_fill(0);
    EXPECT_EQ(Written(), Bytes({6, 14, 2, 1, 2}));
}

TEST_F(GeomWriter, ObjectsListTheirMembersInAFixedOrder)
{
    writer.polytriangle(kTriangle, nullptr, 3, kIndices, 3);
    EXPECT_EQ(Written(), Bytes({0, 47, 37, 0, 6, 0, 0, 8, 0, 9, 6, 36, 0, 3, 0, 1, 2, 0, 63}));

    writer.raster({0, 3}, 7, 8, 9);
    EXPECT_EQ(Written(), Bytes({0, 45, 7, 0, 0, 0, 6, 0, 7, 6, 0, 8, 6, 0, 9, 0, 63}));

    // The float arguments 1, 2, 0 come out as 2, 1, 0, with the first two swapped. All members
    // have opcode 0, so a reader can tell them apart only by type and order.
    std::string const members = Bytes({63, 0, 1, 'a', 7, 0, 0, 0, 6, 0, 5}) +
                                Bytes({4, 0, 0, 0, 0, 0x40, 4, 0, 0, 0, 0x80, 0x3F, 4, 0, 0, 0, 0, 0});
    writer.text("a", {0, 3}, 5, kIndices, 1, 1, 2, 0, false);
    EXPECT_EQ(Written(), Bytes({0, 46}) + members + Bytes({36, 0, 1, 0, 0, 63}));
    // With true as the last argument the text writes its members alone, and the caller has to open
    // and close the object.
    writer.text("a", {0, 3}, 5, nullptr, 0, 1, 2, 0, true);
    EXPECT_EQ(Written(), members);
}

TEST_F(GeomWriter, LinePatternIsDefinedOnceAndThenSelected)
{
    float const dashes[] = {1, 2};
    EXPECT_EQ(writer.define_line_pattern(dashes, 1), 1U);
    EXPECT_EQ(writer.define_line_pattern(dashes, 1), 1U);
    EXPECT_EQ(Written(), Bytes({34, 36, 1, 0, 0, 0x80, 0x3F}));

    EXPECT_EQ(writer.define_line_pattern(dashes, 2), 2U);
    Written();
    // Pattern 2 is selected by now, so defining 1 again writes a selection and no dashes. A null
    // array means no pattern, id 0, even with a length of 2.
    EXPECT_EQ(writer.define_line_pattern(dashes, 1), 1U);
    EXPECT_EQ(writer.define_line_pattern(nullptr, 2), 0U);
    EXPECT_EQ(Written(), Bytes({6, 9, 1, 6, 9, 0}));
}

TEST_F(GeomWriter, PatternWithNanIsMistakenForNoOther)
{
    // NaN has to be found again as id 1 without matching a number. An ordered lookup by plain <
    // would hold NaN equivalent to every value, and 1.0 would then get id 1 as well. The two zeros
    // share an id.
    for (auto const& [value, id] :
         {std::pair{NAN, 1U}, {1.0F, 2U}, {0.0F, 3U}, {-0.0F, 3U}, {NAN, 1U}, {1.0F, 2U}})
        EXPECT_EQ(writer.define_line_pattern(&value, 1), id) << value;
}

TEST_F(GeomWriter, FontIsKnownByItsNamesAndValue)
{
    EXPECT_EQ(writer.define_font("a", nullptr, -1, 2, kTenBytes), 1U);
    EXPECT_EQ(Written(), Bytes({0, 37, 63, 0, 1, 'a', 63, 0, 0, 6, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) +
                             Bytes({4, 0, 0, 0, 0, 0x40, 32, 0, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 63}));

    EXPECT_EQ(writer.define_font("a", "", 0, 2, kTenBytes), 2U);
    Written();
    // The float has changed from 2 to 9 but does not identify a font, so font 1 is selected again
    // and the 9 is not written.
    EXPECT_EQ(writer.define_font("a", "", -1, 9, kTenBytes), 1U);
    EXPECT_EQ(Written(), Bytes({6, 16, 1}));
}

TEST_F(GeomWriter, ClipIsWrittenWhenItsContoursChange)
{
    u32 const counts[] = {2};
    writer.clip(nullptr, 0, nullptr, 0, nullptr, 0);
    writer.clip(counts, 1, kTriangle, 2, nullptr, 0);
    // Differs from the call before only in its last array, which is not compared, so nothing is
    // written.
    writer.clip(counts, 1, kTriangle, 2, counts, 1);
    EXPECT_EQ(Written(), Bytes({0, 33, 36, 0, 1, 2, 37, 0, 4, 0, 0, 8, 0, 0, 63}));

    writer.clip(counts, 1, kTriangle + 1, 2, counts, 1);
    EXPECT_EQ(Written(), Bytes({0, 33, 36, 0, 1, 2, 37, 0, 4, 0, 0, 9, 6, 36, 0, 1, 2, 0, 63}));

    writer.clip(nullptr, 0, nullptr, 0, nullptr, 0);
    writer.clip(nullptr, 0, nullptr, 0, nullptr, 0);
    EXPECT_EQ(Written(), Bytes({1, 3}));
    EXPECT_EQ(writer.metrics().clips, 3U);
}

TEST_F(GeomWriter, ViewportIsWrittenWhenItsUnitsOrBytesChange)
{
    double transform[16] = {};
    writer.viewport(nullptr, transform);
    writer.viewport("", transform);
    EXPECT_EQ(Written(), Bytes({0, 38, 63, 0, 0, 35, 0, 16}) + std::string(128, '\0') + Bytes({0, 63}));

    writer.viewport("m", transform);
    // Equal to 0.0 as a number, but with another sign bit. The bytes are compared, which makes
    // this the third viewport.
    transform[15] = -0.0;
    writer.viewport("m", transform);
    EXPECT_EQ(writer.metrics().viewports, 3U);
}

TEST_F(GeomWriter, ArcItemsHoldRadiiAndThenAngles)
{
    writer.arc({1, 0}, 100, 50, 0.5, 1, 2);
    EXPECT_EQ(Written(), Bytes({38, 43, 2, 0, 100, 50, 0, 0, 0, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
    writer.circular_arc({1, 0}, 100, 1, 2);
    EXPECT_EQ(Written(), Bytes({40, 43, 0, 0, 100, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
}

TEST_F(GeomWriter, ArcTakesItsSimplestFormWithinOneTurn)
{
    struct Case {
        u32 major, minor;
        double rotation, start, end;
        char const* call;
    };
    // Angles are brought into one turn: -pi/2 becomes 4.71239, and an end of 4 pi becomes 2 pi
    // rather than 0. Equal angles, or a sweep of a turn or more, mean the whole outline. Radii of
    // 1009 and 1000 are near enough for a circular arc with the major one, 1011 and 1000 are not.
    // Such an arc has no axis to turn, so a rotation of 1 is added to its angles 1 and 2, giving 2
    // and 3.
    Case const cases[] = {
        {100, 100, 0, 0, 2 * kPi, "circle (0,0) 100"},
        {100, 100, 1, 0, 2 * kPi, "circle (0,0) 100"},
        {100, 100, 0, 0, 4 * kPi, "circle (0,0) 100"},
        {100, 100, 0, -kPi / 2, kPi / 2, "circular_arc (0,0) 100 4.71239 1.5708"},
        {1009, 1000, 1, 1, 2, "circular_arc (0,0) 1009 2 3"},
        {100, 100, 0, 1e-6, 1, "circular_arc (0,0) 100 0 1"},
        {100, 100, 0, 3 * kPi, 4 * kPi, "circular_arc (0,0) 100 3.14159 6.28319"},
        {100, 100, 0, 2 + 2e9 * kPi, 1 + 2e9 * kPi, "circular_arc (0,0) 100 2 1"},
        {100, 100, 0, 1e300, 1e300, "circle (0,0) 100"},
        {100, 100, 0, 1, INFINITY, "circular_arc (0,0) 100 1 inf"},
        {100, 100, 0, NAN, 1, "circular_arc (0,0) 100 nan 1"},
        {1011, 1000, 1, 1, 2, "arc (0,0) 1011 1000 1 1 2"},
        {100, 50, 1, 3, 3, "arc (0,0) 100 50 1 0 6.28319"},
        {100, 0, 0, 1, 2, "arc (0,0) 100 0 0 1 2"},
    };
    for (Case const& c : cases) {
        writer.header(2, 16);
        writer.arc({}, c.major, c.minor, c.rotation, c.start, c.end);
        EXPECT_THAT(support::Replay(Written()).calls, testing::ElementsAre("header 2 16", c.call));
    }
}

/// Counts the bytes, and keeps none.
struct CountingOutput final : output_stream {
    std::size_t write(void const*, std::size_t count) override
    {
        bytes += count;
        return count;
    }
    bool is_open() const override { return true; }

    u64 bytes = 0;
};

/// Values enough for any item at the bound and a value more, made once: zeros, and texts of 'a'.
class HeldValues {
public:
    static constexpr std::size_t kMost = kMaxHeldBytes;

    point const* Points() const { return points_.data(); }
    u32 const* Numbers() const { return numbers_.data(); }
    float const* Floats() const { return floats_.data(); }

    /// Lasts until the next call.
    char const* Text(std::size_t length)
    {
        chars_[std::exchange(end_, length)] = 'a';
        chars_[end_] = '\0';
        return chars_.c_str();
    }

private:
    std::vector<point> points_ = std::vector<point>(kMost / 8 + 1);
    std::vector<u32> numbers_ = std::vector<u32>(kMost / 4 + 1);
    std::vector<float> floats_ = std::vector<float>(kMost / 4 + 1);
    std::string chars_ = std::string(kMost + 1, 'a');
    std::size_t end_ = kMost + 1;
};

TEST(GeomWriterBound, ItemIsWrittenWhileItsReaderHoldsItAndLeftOutBeyond)
{
    // The reader holds 8 bytes for a point or a double, 4 for a varint, an int32 or a float, and 1 for a
    // character. Each item takes exactly the bound, and then a value or a character more.
    constexpr std::size_t kMost = HeldValues::kMost;
    constexpr double kTransform[kTransformSize] = {};
    constexpr u8 kBytes[kFontBytes] = {};
    HeldValues values;
    point const* const points = values.Points();
    u32 const* const numbers = values.Numbers();
    auto const count = [](std::size_t n) { return static_cast<u32>(n); };

    struct Case {
        char const* item;
        std::function<void(geom_writer&, std::size_t more)> write;
        u32 geom_metrics::*counter;
        std::string leftOver = {}; ///< What the caller wrote of an item beyond the bound.
    };
    // With M as the bound, a coloured mesh has M/16 each of points, colours and indices, at 8 + 4
    // + 4 = 16 bytes together. A text has M - 4 characters and one advance. A clip has one contour
    // size, M - 8 bytes of points and one number in its last array.
    Case const cases[] = {
        {"polyline",
         [&](geom_writer& writer, std::size_t more) { writer.polyline(points, count(kMost / 8 + more)); },
         &geom_metrics::plines},
        {"polytriangle",
         [&](geom_writer& writer, std::size_t more) {
             writer.polytriangle(points, nullptr, 1, numbers, count((kMost - 8) / 4 + more));
         },
         &geom_metrics::ptris},
        {"polytriangle with colours",
         [&](geom_writer& writer, std::size_t more) {
             writer.polytriangle(points, numbers, count(kMost / 16), numbers, count(kMost / 16 + more));
         },
         &geom_metrics::ptris},
        {"line pattern",
         [&](geom_writer& writer, std::size_t more) {
             EXPECT_EQ(writer.define_line_pattern(values.Floats(), kMost / 4 + more), more == 0 ? 1U : 0U);
         },
         &geom_metrics::line_patterns},
        {"text",
         [&](geom_writer& writer, std::size_t more) {
             writer.text(values.Text(kMost - 4 + more), {}, 0, numbers, 1, 0, 0, 0, false);
         },
         &geom_metrics::texts},
        {"text in an open object",
         [&](geom_writer& writer, std::size_t more) {
             // The opening and the end are the caller's own and reach the output even when the
             // text between them is refused, which leaves an empty object.
             writer.begin_text();
             writer.text(values.Text(kMost - 4 + more), {}, 0, numbers, 1, 0, 0, 0, true);
             writer.end_object();
         },
         &geom_metrics::texts, Bytes({0, 46, 0, 63})},
        {"font",
         [&](geom_writer& writer, std::size_t more) {
             char const* const name = values.Text(kMost - kFontBytes - 1 + more);
             EXPECT_EQ(writer.define_font(name, "b", 0, 0, kBytes), more == 0 ? 1U : 0U);
         },
         &geom_metrics::fonts},
        {"viewport",
         [&](geom_writer& writer, std::size_t more) {
             writer.viewport(values.Text(kMost - 8 * kTransformSize + more), kTransform);
         },
         &geom_metrics::viewports},
        {"clip",
         [&](geom_writer& writer, std::size_t more) {
             writer.clip(numbers, 1, points, count((kMost - 8) / 8), numbers, count(1 + more));
         },
         &geom_metrics::clips},
    };

    std::string const leftOut = "ERROR: RHZ item left out, as its arrays and texts would hold more than " +
                                std::to_string(kMost) + " bytes.\n";
    for (Case const& c : cases) {
        SCOPED_TRACE(c.item);
        CountingOutput atBound;
        // A fresh writer for each case, as the ids are expected to start at 1.
        geom_writer writer(&atBound);
        EXPECT_EQ(MessagesOf([&] { c.write(writer, 0); }), "");
        EXPECT_FALSE(writer.left_out_items());
        EXPECT_EQ(writer.metrics().*c.counter, 1U);
        // A zero varint takes one byte and is held as four, so an item at the bound writes about a
        // quarter of it or more. An eighth is enough to show that the values went out.
        EXPECT_GT(atBound.bytes, kMost / 8);

        support::MemoryOutput beyond;
        geom_writer refusing(&beyond);
        EXPECT_EQ(MessagesOf([&] {
                      c.write(refusing, 1);
                      c.write(refusing, 1);
                  }),
                  leftOut);
        EXPECT_TRUE(refusing.left_out_items());
        EXPECT_EQ(refusing.metrics().*c.counter, 0U);
        EXPECT_EQ(beyond.bytes, c.leftOver + c.leftOver);
    }
}

} // namespace
} // namespace rhz
