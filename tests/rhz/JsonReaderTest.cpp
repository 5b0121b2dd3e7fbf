/*
 * Checks json_reader, which hands out values on demand: the caller asks for a text, a number,
 * members or elements at the current place, and gets an empty result where that is not possible.
 * The tables fix which inputs count as JSON and how texts and numbers are converted. The last
 * tests cover values left half read and a reader that was stopped.
 */
#include "Helpers.h"
#include "rhz/json_reader.h"

#include <bit>
#include <cmath>
#include <limits>

namespace rhz {
namespace {

using namespace std::string_literals;

std::optional<std::string> TextOf(std::string_view json)
{
    json_reader reader(json);
    std::optional<json_text> const text = reader.text();
    return text && reader.ok() ? text->unescaped() : std::nullopt;
}

TEST(JsonReader, TakesWhatCjsonTakes)
{
    struct Case {
        std::string json;
        bool is_json;
    };
    // What follows the first value is ignored, so nullx passes alone, while inside an array the x
    // stands where a comma or bracket must be. Numbers such as 01, 1. and -.5 pass, but none may
    // begin with a dot. The row with \x1F is split in two so that the digit 1 does not become part
    // of the escape.
    Case const cases[] = {
        {"{}", true},
        {"", false},
        {" \t\r\n", false},
        {"\xEF\xBB\xBF[1]", true},
        // Every byte up to the space is white space.
        {"\x01[\x1F"
         "1]",
         true},
        {"[1] and more", true},
        {"[1", false},
        {"[1]\0["s, true},
        {"[\0 1]"s, false},
        {"[1,]", false},
        {"[,1]", false},
        {R"({"a" 1})", false},
        {R"({"a": 1,})", false},
        {R"({1: 2})", false},
        {R"({"a": 1 "b": 2})", false},
        {"[nullx]", false},
        {"nullx", true},
        {"[tru]", false},
        {"[-.5, 1., 01, 1E+5, -0]", true},
        {"[.5]", false},
        {"[1e]", false},
        {"[-]", false},
        {"[1.5.3]", false},
        {"[0x10]", false},
        {"[\"\x01\t\xFF\"]", true},
        {R"(["\a"])", false},
        {R"(["\u12"])", false},
        {R"(["\uDC00"])", false},
        {R"(["\uD800x"])", false},
        {R"(["\uD800\u0041"])", false},
        {R"(["a\"])", false},
        {std::string(json_reader::kMaxDepth, '[') + std::string(json_reader::kMaxDepth, ']'), true},
        {std::string(json_reader::kMaxDepth + 1, '[') + std::string(json_reader::kMaxDepth + 1, ']'), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(is_json(c.json), c.is_json) << c.json;
}

TEST(JsonReader, UnescapesTextsAndEndsThemAtTheirFirstZero)
{
    struct Case {
        char const* json;
        std::string text;
    };
    Case const cases[] = {
        {R"("plain")", "plain"},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("\u0041\u00e9\u4E2D")", "A\xC3\xA9\xE4\xB8\xAD"},
        {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {"\"\xFF\x01\"", "\xFF\x01"},
        {R"("a\u0000b")", "a"},
        // A \u without four hex digits stands for U+0000.
        {R"("a\uZZZZb")", "a"},
        {R"("a\u12\\")", "a"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(TextOf(c.json), c.text) << c.json;
}

TEST(JsonReader, ATextIsComparedAndKeptAsItIsUnescaped)
{
    json_reader reader(R"("na\u006De\u0000 and more")");
    json_text const text = *reader.text();
    EXPECT_TRUE(text == "name");
    EXPECT_FALSE(text == "nam");
    EXPECT_FALSE(text == "name ");
    // The argument limits the unescaped length: 4 is just enough for name, and with 3 the result
    // is empty rather than cut.
    EXPECT_EQ(text.unescaped(4), "name");
    EXPECT_EQ(text.unescaped(3), std::nullopt);
}

TEST(JsonReader, ReadsNumbersAsStrtodRoundsThem)
{
    double const infinity = std::numeric_limits<double>::infinity();
    double const smallest = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string json;
        double number;
    };
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one. A 1
    // with 400 zeros and e-5 is still 1e395, too large for a double. The row that starts with -0.
    // is -1e-396, too small, and keeps only its sign.
    Case const cases[] = {
        {"0.1", 0.1},
        {"-0", -0.0},
        {"12e-1", 1.2},
        {"9007199254740993", 9007199254740992.0},
        {"1e400", infinity},
        {"-1e400", -infinity},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"3e-324", smallest},
        // Half of the smallest rounds to the even zero.
        {"2.4703282292062327e-324", 0.0},
        {"1" + std::string(400, '0') + "e-5", infinity},
        {"-0." + std::string(400, '0') + "1e5", -0.0},
        {"1" + std::string(70, '0'), 1e70},
        {"1e99999999999999999999999", infinity},
    };
    for (Case const& c : cases) {
        json_reader reader(c.json);
        std::optional<double> const number = reader.number();
        ASSERT_TRUE(number) << c.json;
        // Compares bits, as == would take -0.0 for 0.0.
        EXPECT_EQ(std::bit_cast<u64>(*number), std::bit_cast<u64>(c.number)) << c.json << " " << *number;
    }
}

TEST(JsonReader, IntegersAreTruncatedAndClampedOrKeptToTheirLowBits)
{
    double const infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double number;
        std::int32_t integer;
        u32 low_bits;
    };
    // Both drop the fraction; then integer_of clamps and unsigned_of keeps the value modulo 2^32.
    // So -1.9 gives -1 and 4294967295, and 4294967298.5 gives 2147483647 and 2.
    Case const cases[] = {
        {-1.9, -1, 4294967295},
        {2147483647.5, 2147483647, 2147483647},
        {2147483648, 2147483647, 2147483648},
        {-2147483649, -2147483647 - 1, 2147483647},
        {4294967298.5, 2147483647, 2},
        {1e20, 2147483647, 1661992960},
        {infinity, 2147483647, 0},
        {-infinity, -2147483647 - 1, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(integer_of(c.number), c.integer) << c.number;
        EXPECT_EQ(unsigned_of(c.number), c.low_bits) << c.number;
    }
}

TEST(JsonReader, SkipsWhatTheCallerLeavesUnreadAndWhatIsOfAnotherType)
{
    json_reader reader(R"({"a": {"b": [1, {"c": 2}], "d": 3}, "e": "x", "f": 4, "g": [5]})");
    std::vector<std::string> read;
    for (json_reader::cursor members = reader.members(); members.next();) {
        read.push_back(*members.key().unescaped());
        if (members.key() == "a") {
            // Goes as far as the first element of b and then drops both cursors. The outer next()
            // has to pass over the rest of a, nested object included, to reach e.
            json_reader::cursor inner = reader.members();
            ASSERT_TRUE(inner.next());
            ASSERT_TRUE(reader.elements().next());
        } else if (members.key() == "e") {
            // Asking for the wrong type gives nothing, yet the reader stays ok and moves on to f.
            EXPECT_EQ(reader.number(), std::nullopt);
        } else if (members.key() == "f") {
            EXPECT_TRUE(reader.flag());
        }
    }
    EXPECT_TRUE(reader.ok());
    EXPECT_THAT(read, testing::ElementsAre("a", "e", "f", "g"));
}

TEST(JsonReader, NothingIsReadOnceStopped)
{
    json_reader reader("[1, 2]");
    json_reader::cursor elements = reader.elements();
    ASSERT_TRUE(elements.next());
    reader.stop();
    EXPECT_EQ(reader.number(), std::nullopt);
    EXPECT_FALSE(elements.next());
    EXPECT_FALSE(reader.ok());
}

} // namespace
} // namespace rhz
