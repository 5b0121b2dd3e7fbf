// Text that is handed in may hold any bytes, while a JSON file must be UTF-8. These find the sequences
// that are not, and put U+FFFD in their place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

/// U+FFFD in UTF-8.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The sequence at the front of a text.
struct Sequence {
    std::size_t length; ///< At least 1.
    bool wellFormed;
};

/// The sequence at the front of `text`, which must not be empty. An ill-formed one is delimited as strict
/// readers delimit it (the "maximal subpart" of Unicode's chapter 3): the longest start of a well-formed
/// sequence, or else the one byte. So "\xE2\x82" before an "A" is one, and "\xED\xA0\x80", a surrogate,
/// three; each gets one U+FFFD.
inline Sequence SequenceAt(std::string_view text)
{
    auto const byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char const lead = byte(0);
    if (lead < 0x80)
        return {1, true};

    // The range of the second byte depends on the first; those after it are 0x80 to 0xBF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;   // shorter forms
        high = lead == 0xED ? 0x9F : high; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;   // shorter forms
        high = lead == 0xF4 ? 0x8F : high; // beyond U+10FFFF
    } else {
        return {1, false};
    }

    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size() || byte(i) < low || byte(i) > high)
            return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

/// The text with U+FFFD in place of each ill-formed sequence. Well-formed text comes back unchanged.
std::string WellFormed(std::string_view text);

} // namespace utf8
