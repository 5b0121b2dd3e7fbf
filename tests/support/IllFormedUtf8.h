// Texts that are not UTF-8, and what a JSON file holds for each: one U+FFFD for each ill-formed sequence,
// which is the longest start of a well-formed sequence, or else a single byte.
#pragma once

#include <array>
#include <string_view>

namespace support {

struct Utf8Case {
    std::string_view given;
    std::string_view written;
};

#define KPX_FFFD "\xEF\xBF\xBD"

inline constexpr std::array kUtf8Cases{
    Utf8Case{"x\x80y", "x" KPX_FFFD "y"},                              // a lone continuation byte
    Utf8Case{"\x80\xBF", KPX_FFFD KPX_FFFD},                           // each on its own
    Utf8Case{"\xC3(", KPX_FFFD "("},                                   // a lead without its continuation
    Utf8Case{"\xE2\x82Z", KPX_FFFD "Z"},                               // two of three bytes
    Utf8Case{"\xF0\x9F\x98", KPX_FFFD},                                // three of four, at the end
    Utf8Case{"\xC0\xAF", KPX_FFFD KPX_FFFD},                           // a lead that is never used
    Utf8Case{"\xE0\x80\xAF", KPX_FFFD KPX_FFFD KPX_FFFD},              // a longer form than needed
    Utf8Case{"\xED\xA0\x80", KPX_FFFD KPX_FFFD KPX_FFFD},              // a surrogate
    Utf8Case{"\xF4\x90\x80\x80", KPX_FFFD KPX_FFFD KPX_FFFD KPX_FFFD}, // beyond U+10FFFF
    Utf8Case{"\xF5\xFE\xFF", KPX_FFFD KPX_FFFD KPX_FFFD},
    // Well-formed at the edges of the ranges, and so unchanged: U+0080, U+D7FF, U+E000, U+10FFFF.
    Utf8Case{"\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF",
             "\xC2\x80\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF"},
    Utf8Case{"é€😀", "é€😀"},
};

#undef KPX_FFFD

} // namespace support
