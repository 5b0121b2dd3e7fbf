/*
 * Converts short texts between UTF-8, UTF-16 and UTF-32 and compares both what is written and the
 * size that is answered. The answer counts units for some functions and bytes for others, leaves
 * out the terminator, and changes to -1 or a named constant when the text is refused or does not
 * fit.
 */
#include "rhz/utf.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace rhz {
namespace {

constexpr char kUtf8[] = "aé€𠮷"; // One to four bytes each.

TEST(Utf, SequencesOfEveryLengthAreDecoded)
{
    EXPECT_EQ(utf8_to_wstring(kUtf8), u"aé€𠮷");
    EXPECT_EQ(utf8_to_wstring(nullptr), u"");

    char16_t utf16[6];
    // The last character takes a surrogate pair, so five units or 10 bytes are answered; the sixth
    // unit holds the terminator.
    EXPECT_EQ(utf8_to_utf16_bytes(kUtf8, sizeof kUtf8, utf16, sizeof utf16), 10);
    char32_t utf32[5];
    EXPECT_EQ(utf8_to_utf32(kUtf8, sizeof kUtf8, utf32, sizeof utf32), 16);
    EXPECT_EQ(std::u32string(utf32), U"aé€𠮷");
}

TEST(Utf, CodesAtTheEdgesOfEachLengthSurviveEncoding)
{
    struct Case {
        char32_t code;
        int bytes;
    };
    for (Case const c : {Case{0x7F, 1},
                         {0x80, 2},
                         {0x7FF, 2},
                         {0x800, 3},
                         {0xFFFF, 3},
                         {0x10000, 4},
                         {0x1FFFFF, 4},
                         {0x200000, 5},
                         {0x3FFFFFF, 5},
                         {0x4000000, 6},
                         {0x7FFFFFFF, 6}}) {
        char utf8[7];
        char32_t back[2];
        // A null target only measures, and must answer the same as the call that writes.
        EXPECT_EQ(utf32_to_utf8(&c.code, 4, nullptr, 0), c.bytes);
        EXPECT_EQ(utf32_to_utf8(&c.code, 4, utf8, sizeof utf8), c.bytes);
        EXPECT_EQ(utf8_to_utf32(utf8, sizeof utf8, back, sizeof back), 4);
        EXPECT_EQ(back[0], c.code);
    }
    char32_t const refused = 0x80000000;
    EXPECT_EQ(utf32_to_utf8(&refused, 4, nullptr, 0), -1);
}

TEST(Utf, SurrogatesAreEncodedOneByOne)
{
    char utf8[9];
    // Two bytes and two surrogates of three bytes each make 8, and the terminator fills the ninth.
    EXPECT_EQ(utf16_to_utf8(u"é\U00010000", 6, utf8, sizeof utf8), 8U);
    EXPECT_STREQ(utf8, "é\xED\xA0\x80\xED\xB0\x80");
}

TEST(Utf, TextThatDoesNotFitEndsAfterAWholeCharacter)
{
    char16_t utf16[5];
    // Five units hold the text but not its terminator, so the pair is dropped whole rather than
    // split.
    EXPECT_EQ(utf8_to_utf16(kUtf8, sizeof kUtf8, utf16, 5), kUtf16DoesNotFit);
    EXPECT_EQ(std::u16string(utf16), u"aé€");
    EXPECT_EQ(utf8_to_utf16(kUtf8, sizeof kUtf8, utf16, 1), kUtf16DoesNotFit);
    EXPECT_EQ(utf16[0], 0);
    EXPECT_EQ(utf8_to_utf16_bytes(kUtf8, sizeof kUtf8, utf16, sizeof utf16), -1);

    char utf8[3];
    EXPECT_EQ(utf16_to_utf8(u"aé", 4, utf8, sizeof utf8), kUtf8DoesNotFit);
    EXPECT_STREQ(utf8, "a");
    EXPECT_EQ(utf32_to_utf8(U"aé", 8, utf8, sizeof utf8), -1);
}

TEST(Utf, SequenceCutShortIsNotReadBeyondTheSource)
{
    for (std::string_view const cut : {"\xC3", "\xE2\x82", "\xF0\xA0\xAE"}) {
        // Holding no terminator, the copy ends where the text does, so a read too far leaves the
        // allocation.
        std::vector<char> const unterminated(cut.begin(), cut.end());
        char16_t utf16[4];
        char32_t utf32[4];
        EXPECT_EQ(utf8_to_utf16(unterminated.data(), cut.size(), utf16, 4), 1);
        EXPECT_EQ(utf8_to_utf32(unterminated.data(), cut.size(), utf32, sizeof utf32), 4);
        EXPECT_EQ(utf8_to_wstring(cut.data()), u"\uFFFD");
    }
}

} // namespace
} // namespace rhz
