#include "package/core/UTF8String.h"

#include <boost/locale/utf.hpp>

#include <iterator>
#include <string_view>
#include <utility>

namespace zantrell::nimbrel::core::string {

namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacement = 0xFFFD;
constexpr std::string_view kReplacementText = "\xEF\xBF\xBD";

/// The length of the sequence at the front of `text`, which is not empty, and whether it is well-formed. An
/// ill-formed one is the longest start of a well-formed sequence, or else one byte, as strict readers delimit
/// it.
std::pair<std::size_t, bool> SequenceAt(std::string_view text)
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

template <class Unit>
std::string ToUTF8(std::basic_string_view<Unit> text)
{
    std::string result;
    result.reserve(text.size());
    for (auto next = text.begin(); next != text.end();) {
        auto const start = next;
        utf::code_point point = utf::utf_traits<Unit>::decode(next, text.end());
        if (point == utf::illegal || point == utf::incomplete) {
            // The decoder may have swallowed the start of the next character.
            next = start + 1;
            point = kReplacement;
        }
        utf::utf_traits<char>::encode(point, std::back_inserter(result));
    }
    return result;
}

} // namespace

UTF8String::UTF8String(std::u16string_view text) : text_(ToUTF8(text)) {}

std::string WellFormed(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        auto const [length, wellFormed] = SequenceAt(text.substr(at));
        if (!wellFormed) {
            result.append(text.substr(copied, at - copied)).append(kReplacementText);
            copied = at + length;
        }
        at += length;
    }
    return result.append(text.substr(copied));
}

} // namespace zantrell::nimbrel::core::string
