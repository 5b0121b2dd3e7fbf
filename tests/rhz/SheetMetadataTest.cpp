/*
 * Runs sheet_metadata through its setters, its JSON writer, its reader and its enumerations, and
 * compares the outcome as parsed JSON instead of as text. FullSheet builds by calls the same sheet
 * that kFullSheet states as JSON, so that writing, reading and enumerating can be checked against
 * one another. Written takes a sheet through the writer and a parser, and Collect gathers what the
 * enumerations report as rows. The later tests feed the reader odd members, repeated names and
 * unusual ids, then a bound on what a sheet may keep, and finally too little memory, for which a
 * child process is used.
 */
#include "Helpers.h"
#include "rhz/limits.h"
#include "rhz/sheet_json.h"
#include "rhz/sheet_metadata.h"
#include "support/Drawing.h"
#include "support/IllFormedUtf8.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace rhz {
namespace {

using Json = nlohmann::ordered_json;
using testing::FieldsAre;

// Some members come from no setter call in FullSheet: sheet_order is -1 and sheet_id empty on a
// fresh sheet. Layer ids and counts are written as signed numbers, so UINT32_MAX appears as -1,
// while plot_width keeps 4000000000.
constexpr char kFullSheet[] = R"({
    "title": "Ground \"floor\"", "sheet_order": -1, "sheet_id": "",
    "page_dimensions": {
        "page_width": 420, "page_height": 297.5, "page_units": "mm", "model_units": "m",
        "paper_offset_x": 1.5, "paper_offset_y": -2, "paper_rotation": 90, "hide_paper": true,
        "source_to_logical_xform": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0.25],
        "logical_offset_x": -100, "logical_offset_y": 50, "logical_width": 840, "logical_height": 595,
        "plot_width": 4000000000, "plot_height": 7},
    "hyperlinks": {"3": [{"name": "A", "url": "a.html"}, {"name": "B", "url": "b.html"}]},
    "layer_states": [
        {"name": "All", "description": "Both", "hidden": true, "visible_layers": ["A", "B"]},
        {"name": "None", "xref": true}],
    "views": [{"name": "Hall", "logical_bbox": [-100, 50, 320.5, 645], "layer_state": "All"}],
    "embedded_fonts": {"1": {"file": "f", "name": "n", "face": "", "logfont": "l"}},
    "layers": {"2": {"name": "Walls", "group": "Shell"}, "-1": {}},
    "sheet_properties": {"Z": {"b": "1", "a": "3"}, "": {"c": "2"}},
    "geom_metrics": {
        "arcs": 6, "circles": 4, "circ_arcs": 5, "viewports": 9, "clips": 10, "colors": 14, "db_ids": 11,
        "dots": 2, "fills": 15, "layers": 21, "line_caps": 12, "line_joins": 13, "line_patterns": 19,
        "line_pat_refs": 20, "plines": -1, "pline_points": 23, "line_weights": 16, "links": 22, "miters": 18,
        "ptris": 3, "ptri_indices": 25, "ptri_points": 24, "rasters": 7, "texts": 8}})";

sheet_metadata FullSheet()
{
    double const transform[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0.25};
    char const* const names[] = {"A", "B"};
    char const* const urls[] = {"a.html", "b.html"};

    sheet_metadata sheet;
    sheet.set_title("Ground \"floor\"");
    // The false at the end is what makes the writer put "hide_paper": true.
    sheet.set_page_size(420, 297.5, "mm", false);
    sheet.set_paper_offset(1.5, -2);
    sheet.set_paper_rotation(90);
    sheet.set_source_to_logical_xform(transform, "m");
    sheet.set_logical_offset(-100, 50);
    sheet.set_logical_size(840, 595);
    sheet.set_plot_size(4'000'000'000, 7);
    sheet.add_hyperlinks(3, 2, urls, names);
    // The two flags are hidden and xref, in this order. The writer leaves out a flag that is
    // false, and for the second state, given null and no names, also the description and the list
    // of layers.
    sheet.add_layer_state("All", "Both", true, false, names, 2);
    sheet.add_layer_state("None", nullptr, false, true, nullptr, 0);
    sheet.add_view("Hall", 0, 0, 1, 1, "All");
    // A second view of the same name replaces the box of the first but not its layer state: the
    // JSON has this call's box together with "All" from the call before.
    sheet.add_view("Hall", -100, 50, 320.5, 645, "None");
    sheet.add_embedded_font(1, "f", "n", "", "l");
    sheet.add_layer(2, "Walls", "Shell");
    // Null texts are left out when written, which makes this layer an empty object. The empty face
    // of the font above is not null and is written as "".
    sheet.add_layer(UINT32_MAX, nullptr, nullptr);
    // The last two texts appear neither in the JSON nor in the enumeration. The three properties
    // are added as b, c, a on purpose: the writer gathers b and a under "Z" and puts c, whose
    // group is null, under "", while the enumeration keeps the order of the calls.
    sheet.add_sheet_property("b", "1", "Z", "further", "texts");
    sheet.add_sheet_property("c", "2", nullptr);
    sheet.add_sheet_property("a", "3", "Z");
    // Each count has a value of its own, so two members mixed up by the writer would show. The
    // values 17 and 26 don't appear in the JSON.
    sheet.set_metrics({UINT32_MAX, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                       14,         15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26});
    return sheet;
}

// Json::parse throws on text that isn't valid JSON, so every test that calls this also checks that
// the output is well formed.
Json Written(sheet_metadata const& sheet)
{
    support::MemoryOutput output;
    sheet.write_json(output);
    return Json::parse(output.bytes);
}

/// Adds the arguments of an enumeration's call to the list that is its context.
template <class... Arguments>
void Collect(void* rows, Arguments... arguments)
{
    // A null text becomes a JSON null, since building a string from a null pointer is undefined.
    // The branch is chosen by type because the same test applied to a number would turn 0 into
    // null.
    auto const cell = [](auto value) {
        if constexpr (std::is_pointer_v<decltype(value)>)
            return value ? Json(value) : Json();
        else
            return Json(value);
    };
    // Json::array keeps a row an array; a plain braced pair that starts with a text would be taken
    // for an object. The list may start out as null, which the first push_back turns into an
    // array, and later enumerations append to the same list.
    static_cast<Json*>(rows)->push_back(Json::array({cell(arguments)...}));
}

TEST(SheetMetadata, WritesEverySectionInOrder)
{
    // An ordered_json compares its members in sequence, so the same members in another order would
    // fail.
    EXPECT_EQ(Written(FullSheet()), Json::parse(kFullSheet));
}

TEST(SheetMetadata, PutsOneReplacementForEachSequenceThatIsNotUtf8)
{
    // The parser refuses a file that is not UTF-8.
    for (support::Utf8Case const& c : support::kUtf8Cases) {
        sheet_metadata sheet;
        sheet.set_title(std::string(c.given).c_str());
        EXPECT_EQ(Written(sheet)["title"], std::string(c.written)) << c.given;
    }
}

TEST(SheetMetadata, FreshSheetHasNoOptionalSection)
{
    Json const json = Written(sheet_metadata());
    // Five top-level members remain on a fresh sheet. The transform is the identity matrix from
    // the start, and numbers compare by value, so it doesn't matter whether the writer puts 1 or
    // 1.0.
    EXPECT_EQ(json.size(), 5U);
    EXPECT_FALSE(json["page_dimensions"].contains("hide_paper"));
    EXPECT_EQ(json["page_dimensions"]["source_to_logical_xform"],
              Json::parse("[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]"));
}

TEST(SheetMetadata, LargestNumbersStayWithinTheRangeOfADouble)
{
    // About 1.7976931348623157e308. If the writer rounded its digits upwards, the text would be
    // beyond any double and the parser would throw. The checks at 1.797e308 allow for digits that
    // are lost but not for an overflow.
    double const largest = std::numeric_limits<double>::max();
    double const transform[16] = {largest};
    sheet_metadata sheet;
    sheet.set_paper_offset(0, -largest);
    sheet.set_source_to_logical_xform(transform, "m");

    Json const page = Written(sheet)["page_dimensions"];
    EXPECT_LT(page["paper_offset_y"], -1.797e308);
    EXPECT_GT(page["source_to_logical_xform"][0], 1.797e308);
}

TEST(SheetMetadata, EnumeratesInOrderWithViewsInPageUnits)
{
    sheet_metadata const sheet = FullSheet();
    Json rows;
    sheet.enumerate_layers(Collect, &rows);
    sheet.enumerate_sheet_properties(Collect, &rows);
    sheet.enumerate_views(Collect, &rows);
    // The logical area starts at (-100, 50) and measures 840 by 595 on a page of 420 by 297.5, a
    // scale of one half. The view's right edge becomes (320.5 + 100) / 2 = 210.25 and its top (645
    // - 50) / 2 = 297.5. An absent layer name is reported as "" but an absent layer group as null,
    // and a property without a group has "".
    EXPECT_EQ(rows, Json::parse(R"([[2, "Walls", "Shell"], [4294967295, "", null],
        ["b", "1", "Z"], ["c", "2", ""], ["a", "3", "Z"], ["Hall", 0, 0, 210.25, 297.5]])"));
}

TEST(SheetMetadata, ReadsAllButThePlaceOfThePaperAndFractionsOfViews)
{
    sheet_metadata sheet;
    ASSERT_TRUE(sheet.read_json(kFullSheet));

    Json expected = Json::parse(kFullSheet);
    // The reader doesn't take over these three, so they are written as zero afterwards. Of the
    // view's edges only 320.5 has a fraction, which is cut off to give 320.
    for (char const* key : {"paper_offset_x", "paper_offset_y", "paper_rotation"})
        expected["page_dimensions"][key] = 0;
    expected["views"][0]["logical_bbox"][2] = 320;
    EXPECT_EQ(Written(sheet), expected);

    // A view that was read is not found again by its name: the call adds a second "Hall", where in
    // FullSheet the second call changed the first view.
    sheet.add_view("Hall", 0, 0, 1, 1, nullptr);
    EXPECT_EQ(Written(sheet)["views"].size(), 2U);
}

TEST(SheetMetadata, OnlyJsonReplacesWhatItHolds)
{
    sheet_metadata sheet = FullSheet();
    // Text that breaks off is refused, and the sheet keeps all that it held. An empty object is
    // valid, so further down it clears the sheet.
    EXPECT_FALSE(sheet.read_json("{\"title\": "));
    EXPECT_EQ(Written(sheet), Written(FullSheet()));

    EXPECT_TRUE(sheet.read_json("{}"));
    Json expected = Written(sheet_metadata());
    // A sheet order that is missing from the text reads as 0, unlike the -1 of a fresh sheet.
    expected["sheet_order"] = 0;
    EXPECT_EQ(Written(sheet), expected);
}

TEST(SheetMetadata, OddMembersFallBack)
{
    sheet_metadata sheet;
    ASSERT_TRUE(sheet.read_json(R"({"title": 5, "sheet_order": 1e99, "sheet_id": "S1",
        "page_dimensions": {"hide_paper": 0, "source_to_logical_xform": [1, 2], "logical_width": 1e999,
                            "logical_height": 4294967298.5, "logical_offset_x": -1.9, "plot_width": "7"},
        "hyperlinks": [1], "sheet_properties": {"g": [1], "h": {"k": 1}}, "layers": {"x": "Plain"},
        "views": [{"logical_bbox": [1, 2, 3]}, {"logical_bbox": [1, 2, 3, "4"]}]})"));

    // A number where a text belongs reads as an empty text. For hide_paper the number 0 counts as
    // true; only the test with a literal false reads it as false.
    EXPECT_STREQ(sheet.title(), "");
    EXPECT_STREQ(sheet.sheet_id(), "S1");
    EXPECT_TRUE(sheet.hide_paper());
    // The width 1e999 is beyond a double and gives 0. The height 4294967298.5 loses its fraction
    // and wraps at 2 to the 32nd, which leaves 2. The offset -1.9 is cut towards zero to -1, and
    // the text "7" is no number and gives 0.
    EXPECT_THAT(sheet.logical_size(), FieldsAre(0, 2, -1, 0, 0, 0));

    Json const json = Written(sheet);
    // Two numbers instead of sixteen give a matrix of zeros, neither the identity nor the two
    // numbers followed by zeros.
    EXPECT_EQ(json["page_dimensions"]["source_to_logical_xform"], Json(std::vector(16, 0)));
    EXPECT_FALSE(json.contains("hyperlinks"));
    EXPECT_EQ(json["sheet_properties"], Json::parse(R"({"h": {"k": ""}})"));
    // The key "x" holds no digits and gives the id 0, and a plain text in place of an object is
    // taken as the layer's name.
    EXPECT_EQ(json["layers"], Json::parse(R"({"0": {"name": "Plain"}})"));
    // A box with too few entries, or with one that isn't a number, reads as four zeros; its valid
    // entries are not kept. The outer Json is an array of two copies of the same view.
    EXPECT_EQ(json["views"], Json(2, Json::parse(R"({"name": "", "logical_bbox": [0, 0, 0, 0]})")));
}

TEST(SheetMetadata, TextsReadBackAsTheyWereWritten)
{
    // Covers the characters with short escapes, other control characters, the delete character,
    // and UTF-8 sequences of two and four bytes. It holds no zero byte, because the setters take
    // texts that end at one.
    std::string const text = "\"quoted\" \\ / \b\f\n\r\t \x01\x1F \x7F \xC3\xA9 \xF0\x9F\x98\x80";
    sheet_metadata written;
    written.set_title(text.c_str());
    written.add_layer(1, text.c_str(), text.c_str());
    written.add_sheet_property(text.c_str(), text.c_str(), text.c_str());
    support::MemoryOutput output;
    written.write_json(output);

    sheet_metadata read;
    ASSERT_TRUE(read.read_json(output.bytes.c_str()));
    EXPECT_EQ(read.title(), text);
    Json rows;
    read.enumerate_layers(Collect, &rows);
    read.enumerate_sheet_properties(Collect, &rows);
    EXPECT_EQ(rows, Json::array({{1, text, text}, {text, text, text}}));
}

TEST(SheetMetadata, ReadsTheFirstMemberOfANameAndEveryMemberOfAList)
{
    sheet_metadata sheet;
    ASSERT_TRUE(sheet.read_json(R"({"title": 1, "title": "second",
        "page_dimensions": {"hide_paper": false, "hide_paper": true, "page_units": "mm"},
        "page_dimensions": {"page_units": "in"},
        "layers": {"1": "a", "1": {"name": "b", "name": "c", "group": "g"}, "2": [], "3": {"na\u006De": "e"}},
        "layers": {"4": "later"},
        "sheet_properties": {"G": {"n": "1", "n": "2"}, "H": {"m": 3}, "G": {"o": "4"}, "I": "none"}})"));

    // The first title decides even though it is a number, so the second, which would be valid, is
    // not used. The same holds for hide_paper, page_dimensions and layers, whose second
    // occurrences leave no trace.
    EXPECT_STREQ(sheet.title(), "");
    EXPECT_FALSE(sheet.hide_paper());
    EXPECT_STREQ(sheet.page_units(), "mm");
    Json rows;
    sheet.enumerate_layers(Collect, &rows);
    sheet.enumerate_sheet_properties(Collect, &rows);
    EXPECT_EQ(rows, Json::parse(R"([[1, "a", null], [1, "b", "g"], [2, "", null], [3, "e", null],
        ["n", "1", "G"], ["n", "2", "G"], ["m", "", "H"], ["o", "4", "G"]])"));
}

TEST(SheetMetadata, IdsAreTheirKeysReadAsUnsignedDecimals)
{
    struct Case {
        char const* key;
        u32 id;
    };
    // The number is read in 64 bits, held at the largest value when it overflows, and then cut to
    // its low 32 bits. So 4294967296 gives 0, 18446744073709551617 is held at 2 to the 64th less
    // one and gives 4294967295, and -18446744073709551615 wraps round to 1. Digits count up to the
    // first other character, which may be an escaped zero byte. Backslashes are doubled here so
    // that the reader meets the JSON escapes.
    Case const cases[] = {
        {"7", 7},
        {" \\t\\n+7", 7},
        {"-1", 4294967295},
        {"4294967296", 0},
        {"18446744073709551617", 4294967295},
        {"-18446744073709551615", 1},
        {"-18446744073709551616", 4294967295},
        {"12abc", 12},
        {"+-1", 0},
        {"x", 0},
        {"", 0},
        {"\\u0031\\u0032", 12},
        {"1\\u00002", 1},
    };
    for (Case const& c : cases) {
        sheet_metadata sheet;
        ASSERT_TRUE(sheet.read_json((std::string(R"({"layers": {")") + c.key + R"(": "L"}})").c_str()));
        Json rows;
        sheet.enumerate_layers(Collect, &rows);
        EXPECT_EQ(rows, Json::array({{c.id, "L", nullptr}})) << c.key;
    }
}

TEST(SheetMetadata, KeepsRecordsUpToItsBoundAndNotOneBytePast)
{
    constexpr char kEveryRecord[] = R"({"title": "T", "sheet_id": "id",
        "page_dimensions": {"page_units": "mm", "model_units": "m"},
        "views": [{"name": "V", "layer_state": "S"}],
        "layer_states": [{"name": "L", "description": "D", "visible_layers": ["a", 1, "bc"]}],
        "hyperlinks": {"1": [{"name": "n", "url": "u"}]},
        "embedded_fonts": {"2": {"file": "f", "name": "n", "face": "x", "logfont": "l"}},
        "layers": {"3": {"name": "Walls", "group": "G"}},
        "sheet_properties": {"P": {"k": "v"}}})";
    // The size of each record plus the length of each of its texts, in the order of the JSON
    // above. In visible_layers, "a" and "bc" count a std::string each besides their characters,
    // and the 1 between them counts nothing.
    std::size_t const kept = sizeof(sheet_record) + 1 + 2 + 2 + 1 + sizeof(sheet_view) + 1 + 1 +
                             sizeof(layer_state) + 1 + 1 + sizeof(std::string) + 1 + sizeof(std::string) + 2 +
                             sizeof(hyperlink_entry) + sizeof(hyperlink) + 1 + 1 + sizeof(embedded_font) + 4 +
                             sizeof(sheet_layer) + 5 + 1 + sizeof(sheet_property) + 1 + 1 + 1;

    sheet_metadata sheet = FullSheet();
    // One byte less than the sum is refused and leaves the sheet as it was; the exact sum is
    // accepted.
    EXPECT_EQ(sheet.read_json(kEveryRecord, kept - 1), sheet_metadata::read_result::keeps_too_much);
    EXPECT_EQ(Written(sheet), Written(FullSheet()));
    EXPECT_EQ(sheet.read_json(kEveryRecord, kept), sheet_metadata::read_result::read);
    EXPECT_EQ(Written(sheet)["layers"], Json::parse(R"({"3": {"name": "Walls", "group": "G"}})"));

    // The writer refuses a record by this count.
    EXPECT_EQ(kept_bytes(*parse_sheet(kEveryRecord, kept).record), kept);
}

TEST(SheetMetadata, AGroupsNameCountsForEachOfItsPropertiesUpToTheBound)
{
    // Kept with each of 20,000 properties, the name would take 1.3 GB.
    std::string const group(64 << 10, 'g');
    std::string text = R"({"sheet_properties": {")" + group + R"(": {)";
    for (int i = 0; i < 20'000; ++i)
        text += R"("a": "",)";
    // Turns the comma after the last property into the brace that closes the group. The two braces
    // added next close sheet_properties and the whole object.
    text.back() = '}';
    text += "}}";

    sheet_metadata sheet;
    // The text itself is only some 226 KB, 65,536 for the name and eight for each property, so it
    // is what would be kept, and not the length of the text, that makes the reader refuse it.
    EXPECT_EQ(sheet.read_json(text, kMaxMetadataKeptBytes), sheet_metadata::read_result::keeps_too_much);
    // Without properties, a name is not kept at all.
    EXPECT_EQ(sheet.read_json(R"({"sheet_properties": {")" + group + R"(": {}}})", sizeof(sheet_record)),
              sheet_metadata::read_result::read);
}

TEST(SheetMetadata, AnswersFalseRatherThanThrowWhenMemoryRunsOut)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator does not throw when the address space runs out";
#endif
    // A million layers, well within the bound, whose records need some 100 MB.
    std::string text = R"({"layers": {)";
    for (int i = 0; i < 1'000'000; ++i)
        text += (i == 0 ? "\"" : ",\"") + std::to_string(i) + R"(": "a name of twenty by")";
    text += "}}";

    // The block runs in a child process, so the lowered limit on address space ends with it and
    // doesn't reach the other tests. The child exits with 0 if read_json answers false, 1 if it
    // answers true and 2 if its memory use can't be read; an exception that got out would not end
    // in 0 either.
    EXPECT_EXIT(
        {
            // The address space in use, and 32 MiB more.
            long pages = 0;
            std::FILE* const statm = std::fopen("/proc/self/statm", "r");
            if (statm == nullptr || std::fscanf(statm, "%ld", &pages) != 1)
                std::_Exit(2);
            std::fclose(statm);
            rlim_t const most =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{32} << 20);
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = most;
            setrlimit(RLIMIT_AS, &limit);

            sheet_metadata sheet;
            std::_Exit(sheet.read_json(text.c_str()) ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace rhz
