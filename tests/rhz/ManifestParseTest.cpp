/*
 * Feeds manifest text to parse_manifest and checks the entries it returns together with the
 * messages it logs. One test takes its text from print_manifest, which holds writer and reader to
 * each other; the others use hand-written JSON for repeated, missing and wrongly typed members and
 * for the bound on kept bytes. Parse hands back both results, since an accepted manifest can log
 * an error too.
 */
#include "Helpers.h"
#include "rhz/limits.h"
#include "rhz/manifest_parse.h"
#include "rhz/reader_log.h"
#include "support/Files.h"

namespace rhz {
namespace {

using testing::FieldsAre;

struct Parsed {
    std::optional<std::vector<asset_entry>> assets;
    std::string messages;
};

Parsed Parse(std::string_view text, std::size_t most_kept = kMaxManifestKeptBytes)
{
    // The log is created inside the lambda, so its whole life falls within the call whose messages
    // are captured; the entries leave through the reference to parsed.
    Parsed parsed;
    parsed.messages = MessagesOf([&] {
        reader_log log(kMaxPackageMessages, kMaxPackageMessageBytes,
                       reader_message::package_messages_left_out);
        parsed.assets = parse_manifest(text, most_kept, "m.json.gz", log);
    });
    return parsed;
}

TEST(ManifestParse, ListsWhatTheWriterListedExactly)
{
    support::TempFolder const folder;
    // Quotes, a backslash, a control byte and multi-byte UTF-8 must survive escaping and parsing,
    // and the sizes are the two ends of a 32-bit count.
    std::vector<asset_entry> const written = {
        {"a \"b\" \\ c\x01.db", "Database", "application/octet-stream", 0},
        {"\xC3\xA9t\xC3\xA9/\xF0\x9F\x98\x80.png", "Zantrell.Nimbrel.Image", "image/png", 4294967295},
    };
    std::filesystem::create_directory(folder / "\xC3\xA9t\xC3\xA9");
    for (asset_entry const& asset : written)
        support::WriteFile(folder / asset.uri, "12345");

    Parsed const parsed = Parse(print_manifest(written, folder / ""));
    ASSERT_TRUE(parsed.assets);
    ASSERT_EQ(parsed.assets->size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i)
        EXPECT_THAT((*parsed.assets)[i],
                    FieldsAre(written[i].uri, written[i].type, written[i].mime, written[i].usize));
    EXPECT_EQ(parsed.messages, "");
}

TEST(ManifestParse, ReadsTheFirstMemberOfANameWhereverItStands)
{
    struct Case {
        char const* text;
        std::vector<std::string> uris;
        char const* messages;
    };
    char const* const later = "ERROR: Unsupported RHZ manifest version.\n";
    // A version of 1.9 passes as 1 and the string "2" is let through, while a missing version is
    // refused. A URI of the wrong type, or an element that is no object, still yields an entry
    // with an empty URI. The last two rows expect no word about /c: the wrong version or broken
    // text is the sole message, although the asset comes first.
    Case const cases[] = {
        {R"({"assets": [{"URI": "a"}], "manifestversion": 1})", {"a"}, ""},
        {R"({"manifestversion": 1, "manifestversion": 2, "assets": [{"URI": "a", "URI": "b"}]})", {"a"}, ""},
        {R"({"manifestversion": 2, "manifestversion": 1, "assets": []})", {}, later},
        {R"({"manifestversion": 1.9, "assets": [{"URI": "a"}], "assets": [{"URI": "b"}]})", {"a"}, ""},
        {R"({"manifestversion": "2", "assets": [{"URI": 1}, 2, {"URI": "/c"}, {"URI": "d"}]})",
         {"", "", "d"},
         "ERROR: Manifest references file outside the package: /c\n"},
        {R"({"assets": [{"URI": "a"}]})", {}, later},
        {R"({"assets": [{"URI": "/c"}], "manifestversion": 2})", {}, later},
        {R"({"assets": [{"URI": "/c"}], "manifestversion": 1)", {}, "ERROR: RHZ manifest corrupt.\n"},
    };
    for (Case const& c : cases) {
        Parsed const parsed = Parse(c.text);
        EXPECT_EQ(parsed.messages, c.messages) << c.text;
        if (!parsed.assets) {
            EXPECT_TRUE(c.uris.empty()) << c.text;
            continue;
        }
        std::vector<std::string> uris;
        for (asset_entry const& asset : *parsed.assets)
            uris.push_back(asset.uri);
        EXPECT_EQ(uris, c.uris) << c.text;
    }
}

TEST(ManifestParse, KeepsAssetsUpToItsBoundAndNotOneBytePast)
{
    // A usize of 4294967297 is 2^32 + 1 and is read back as 1.
    constexpr char kText[] = R"({"manifestversion": 1, "assets": [
        {"URI": "a.db", "type": "Database", "mime": "x/y", "usize": 4294967297},
        {"URI": "../outside", "type": "Database", "mime": "x/y"},
        {"URI": "b", "type": "", "mime": ""}]})";
    // The asset outside the folder is left out, and not counted.
    std::size_t const kept = 2 * sizeof(asset_entry) + 4 + 8 + 3 + 1;
    char const* const outside = "ERROR: Manifest references file outside the package: ../outside\n";

    Parsed const within = Parse(kText, kept);
    ASSERT_TRUE(within.assets);
    EXPECT_THAT(*within.assets,
                testing::ElementsAre(FieldsAre("a.db", "Database", "x/y", 1), FieldsAre("b", "", "", 0)));
    EXPECT_EQ(within.messages, outside);
    std::size_t counted = 0;
    for (asset_entry const& asset : *within.assets)
        counted += kept_bytes(asset);
    EXPECT_EQ(counted, kept);

    // One byte less refuses the whole manifest instead of returning a shortened list. The skipped
    // asset stands before the one that passes the bound, so its message comes first.
    Parsed const past = Parse(kText, kept - 1);
    EXPECT_FALSE(past.assets);
    EXPECT_EQ(past.messages, std::string(outside) + "ERROR: RHZ file keeps more than " +
                                 std::to_string(kept - 1) + " bytes once parsed: m.json.gz\n");
}

} // namespace
} // namespace rhz
