/*
 * Pins down the exact results of the text helpers: UTF-8 and UTF-16 conversion, Base64, path
 * splitting, number formatting, calendar times, unique names and external ids. Most tests run a
 * table of inputs through one function, with malformed input beside the good. How failure shows
 * differs by helper: a replacement character, an empty string, a false or failed result, or an
 * exception.
 */
#include "host/Exceptions.h"
#include "host/Identifiers.h"
#include "host/StringUtil.h"
#include "host/Time.h"

#include <gtest/gtest.h>

#include <limits>

namespace QMX {
namespace {

using namespace StringUtil;

TEST(Text, ConvertsBothWaysBeyondTheBasicPlane)
{
    EXPECT_EQ(ToUTF16("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8F\xA0"), u"a\u00E4\u20AC\U0001F3E0");
    EXPECT_EQ(ToUTF8(u"a\u00E4\u20AC\U0001F3E0"), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8F\xA0");
    EXPECT_EQ(ToUTF16({}), u"");
}

TEST(Text, AnIllFormedSequenceIsReplacedAndItsNeighboursStay)
{
    // A stray trailing byte, a cut sequence, an overlong "/", a surrogate, and a code point beyond the last.
    for (std::string const broken : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // However many bytes the broken sequence has, it yields one U+FFFD, and the "y" after it
        // must not be swallowed.
        EXPECT_EQ(ToUTF16("x" + broken + "y"), u"x\uFFFDy");
        EXPECT_EQ(ToUTF16("x" + broken), u"x\uFFFD");
    }
    // Each half of a surrogate pair is tried alone, in the middle of a text and at its end.
    for (char16_t const half : {char16_t(0xD83C), char16_t(0xDFE0)}) {
        EXPECT_EQ(ToUTF8(std::u16string{u'x', half, u'y'}), "x\xEF\xBF\xBDy");
        EXPECT_EQ(ToUTF8(std::u16string{half}), "\xEF\xBF\xBD");
    }
}

TEST(Base64, MatchesTheStandardAndRejectsAnythingElse)
{
    // The last case reaches the two symbols that are not alphanumeric: FB FF FE splits into the
    // six-bit groups 62, 63, 63, 62, which are "+//+".
    std::pair<char const*, char const*> const cases[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (auto const& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // "Zh==" and "Zm9=" have the right length but leave non-zero bits behind the last whole byte,
    // so they are not what an encoder would write. A rejected text gives the same empty result as
    // an empty one.
    for (char const* const text :
         {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9!", "Zm9\xFF", "Zh==", "Zm9=", "Zm8"})
        EXPECT_EQ(FromBase64(text), "") << text;
}

TEST(StringUtil, TakesPathsOfBothSpellingsApart)
{
    struct Case {
        UTF16String path, branch, name, stem;
    };
    // The stem ends at the last dot of the name, so "d.e.f" gives "d.e" and the dot in "b.c" is
    // ignored; a leading dot starts no extension. The root keeps its slash as the branch.
    for (Case const& c : {Case{u"a/b.c/d.e.f", u"a/b.c", u"d.e.f", u"d.e"},
                          {u"C:\\models\\house.ifc", u"C:\\models", u"house.ifc", u"house"},
                          {u"/house", u"/", u"house", u"house"},
                          {u".hidden", u"", u".hidden", u".hidden"},
                          {u"folder/", u"folder", u"", u""}}) {
        EXPECT_EQ(ExtractBranchPath(c.path), c.branch);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFileNameNoExtension(c.path), c.stem);
    }
}

TEST(StringUtil, SplitsAndReplacesWithoutRescanning)
{
    // Two adjacent delimiters enclose an empty part and a trailing one is followed by another; the
    // last argument drops both.
    EXPECT_EQ(IdSet(Split("a--b----c--", "--", false)), (IdSet{"a", "b", "", "c", ""}));
    EXPECT_EQ(IdSet(Split("a--b----c--", "--", true)), (IdSet{"a", "b", "c"}));

    UTF8String text = "aba";
    // Each "a" becomes "aa" once. Searching the inserted text again would never finish, and an
    // empty pattern likewise has to change nothing.
    Replace(text, "a", "aa");
    Replace(text, "", "x");
    EXPECT_EQ(text, "aabaa");
}

TEST(StringUtil, ReadsAndWritesNumbers)
{
    // Every failing text, including 1e999, which overflows a double, must leave this 7 untouched.
    double number = 7;
    for (char const* const text : {"", " ", "abc", "+-1", "1e999"})
        EXPECT_FALSE(Succeeded(ToDouble(text, number))) << text;
    EXPECT_EQ(number, 7);
    // Leading space, a plus sign and trailing text such as a unit are accepted.
    EXPECT_TRUE(Succeeded(ToDouble(" +2.5e1 m", number)));
    EXPECT_EQ(number, 25);

    EXPECT_EQ(FromDouble(0.1), "0.1");
    EXPECT_EQ(FromDoubleFixed(-2.5), "-2.500000");
    // A sign, 309 digits before the point, then the point and six decimals: 317 characters, too
    // many for a small fixed buffer.
    EXPECT_EQ(FromDoubleFixed(std::numeric_limits<double>::lowest()).Size(), 1U + 309 + 7);
}

TEST(Time, HasATextOnlyWhenTheCalendarHasIt)
{
    EXPECT_EQ(Time(2024, 2, 29, 8, 5).ToString(), "2024-02-29 08:05:00");
    // std::tm counts months from 0 and years from 1900, so 11 and 99 mean December 1999.
    EXPECT_EQ(Time(std::tm{.tm_mday = 31, .tm_mon = 11, .tm_year = 99}).ToISOExtendedString(),
              "1999-12-31T00:00:00");

    // Month 257 would pass for January if it were cut to one byte (257 - 256 = 1), and the largest
    // tm_year overflows an int once 1900 is added.
    for (Time const& time : {Time(), Time(2023, 2, 29), Time(2024, 257, 1), Time(2024, 1, 1, 24),
                             Time(std::tm{.tm_mday = 1, .tm_year = std::numeric_limits<int>::max()})}) {
        EXPECT_EQ(time.ToString(), "");
        EXPECT_THROW(time.ToISOExtendedString(), GeneralException);
    }
}

TEST(UniqueName, NeverRepeatsANameUntilItIsRefreshed)
{
    UniqueName names;
    names.SetDelimiter(u":");
    // The calls share one state, so their order matters: the second "Wall" gets 1, the third skips
    // 2 because "Wall:2" was handed out, and asking for the taken "Wall:1" puts a new suffix
    // behind the whole name.
    std::pair<char16_t const*, char16_t const*> const calls[] = {{u"Wall", u"Wall"},
                                                                 {u"Wall:2", u"Wall:2"},
                                                                 {u"Wall", u"Wall:1"},
                                                                 {u"Wall", u"Wall:3"},
                                                                 {u"Wall:1", u"Wall:1:1"}};
    for (auto const& [asked, given] : calls)
        EXPECT_EQ(names.MakeUniqueName(asked), UTF16String(given));

    names.Refresh();
    EXPECT_EQ(names.MakeUniqueName(u"Wall"), u"Wall");
}

TEST(ExternalId, IsAJsonArrayOfThePath)
{
    UTF8String id;
    EXPECT_TRUE(ExternalIdUtil::ConvertPathToExternalId({"a", "", "\"b\\\n"}, nullptr,
                                                        ComponentRoleEnum::Consumer, id));
    EXPECT_FALSE(ExternalIdUtil::ConvertPathToExternalId({}, nullptr, ComponentRoleEnum::Consumer, id));
    // Read after the failed call, this also shows that an empty path leaves the earlier id in
    // place.
    EXPECT_EQ(id, R"(["a","","\"b\\\u000a"])");
}

} // namespace
} // namespace QMX
