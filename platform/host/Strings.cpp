/*
 * Converts between UTF-8 and UTF-16, and writes both kinds of string to byte streams as UTF-8.
 * Convert copies the leading ASCII run as it is, then takes one code point at a time and encodes
 * it in the target form.
 */
#include "host/Strings.h"

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <iterator>
#include <ostream>

namespace QMX {
namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacementCharacter = 0xFFFD;

/// A broken sequence is its first unit and the trailing units after it; it never swallows a sound character.
template <class Char>
utf::code_point TakeCodePoint(Char const*& at, Char const* end)
{
    Char const* const start = at;
    utf::code_point const decoded = utf::utf_traits<Char>::decode(at, end);
    if (decoded != utf::illegal && decoded != utf::incomplete)
        return decoded;
    // The decoder may already have moved past a sound unit, so the search restarts after the first
    // one. The bytes E2 82 41 give one replacement character, and 41 is read next as "A".
    at = std::find_if_not(start + 1, end, utf::utf_traits<Char>::is_trail);
    return kReplacementCharacter;
}

template <class To, class From>
BasicString<To> Convert(std::basic_string_view<From> text)
{
    // Where char is signed, the byte C3 is negative and would pass for ASCII without the cast.
    auto const isAscii = [](From unit) { return static_cast<std::make_unsigned_t<From>>(unit) < 0x80; };
    From const* const end = text.data() + text.size();
    From const* at = std::find_if_not(text.data(), end, isAscii);

    std::basic_string<To> converted(text.data(), at);
    while (at != end)
        utf::utf_traits<To>::encode(TakeCodePoint(at, end), std::back_inserter(converted));
    return converted;
}

} // namespace

UTF8String ToUTF8(std::u16string_view text)
{
    return Convert<char>(text);
}

UTF16String ToUTF16(std::string_view text)
{
    return Convert<char16_t>(text);
}

std::ostream& operator<<(std::ostream& stream, UTF8String const& text)
{
    return stream << text.View();
}

std::ostream& operator<<(std::ostream& stream, UTF16String const& text)
{
    return stream << ToUTF8(text);
}

} // namespace QMX
