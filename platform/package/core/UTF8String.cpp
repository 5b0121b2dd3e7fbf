#include "package/core/UTF8String.h"

#include <boost/locale/utf.hpp>

#include <iterator>

namespace zantrell::nimbrel::core::string {

namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacement = 0xFFFD;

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
    return ToUTF8(text);
}

} // namespace zantrell::nimbrel::core::string
