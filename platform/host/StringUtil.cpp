/*
 * Cuts, searches and lower-cases text, takes paths apart, and turns numbers into text and back.
 * The functions read views and answer with strings that own their text, so a result may outlive
 * its input; Replace alone edits its argument. Numbers go through std::to_chars and
 * std::from_chars, which ignore the locale.
 */
#include "host/StringUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace QMX::StringUtil {
namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr std::u16string_view kPathSeparators = u"/\\";

template <class Char>
BasicString<Char> LowerAscii(std::basic_string_view<Char> text)
{
    std::basic_string<Char> lower(text);
    for (Char& unit : lower)
        unit = ToLowerAscii(unit);
    return lower;
}

template <class... Format>
UTF8String NumberText(double number, Format... format)
{
    // The largest double written out in full, with room for its sign and decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> buffer;
    // The result needs no check because the buffer has 308 + 16 = 324 places, and the longest
    // fixed text takes 317: a sign, 309 digits, the point and six decimals.
    char* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format...).ptr;
    return std::string(buffer.data(), end);
}

} // namespace

UTF8String ToLower(std::string_view text)
{
    return LowerAscii(text);
}

UTF16String ToLower(std::u16string_view text)
{
    return LowerAscii(text);
}

UTF16String Trim(std::u16string_view text)
{
    std::size_t const first = text.find_first_not_of(u' ');
    if (first == kNotFound)
        return {};
    return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

std::vector<UTF8String> Split(std::string_view text, std::string_view separator, bool skipEmptyParts)
{
    std::vector<UTF8String> parts;
    for (;;) {
        // Searching for an empty separator would match at 0 without end, so the whole text becomes
        // the last part instead. With ",", "a,,b" gives "a", "" and "b", or just "a" and "b" when
        // empty parts are skipped.
        std::size_t const end = separator.empty() ? kNotFound : text.find(separator);
        std::string_view const part = text.substr(0, end);
        if (!part.empty() || !skipEmptyParts)
            parts.emplace_back(part);
        if (end == kNotFound)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

void Replace(UTF8String& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;

    // Collects the result apart from the text, which `rest` still views. Inserted text is never
    // searched again, so replacing "a" with "aa" ends.
    std::string replaced;
    std::string_view rest = text;
    for (std::size_t at = rest.find(from); at != kNotFound; at = rest.find(from)) {
        replaced.append(rest.substr(0, at)).append(to);
        rest.remove_prefix(at + from.size());
    }
    text = std::move(replaced.append(rest));
}

UTF16String ExtractBranchPath(std::u16string_view path)
{
    std::size_t const separator = path.find_last_of(kPathSeparators);
    if (separator == kNotFound)
        return {};
    // The branch path of "/name" is the root folder, which keeps its separator.
    return path.substr(0, std::max<std::size_t>(separator, 1));
}

UTF16String ExtractFileName(std::u16string_view path)
{
    std::size_t const separator = path.find_last_of(kPathSeparators);
    return separator == kNotFound ? path : path.substr(separator + 1);
}

UTF16String ExtractFileNameNoExtension(std::u16string_view path)
{
    UTF16String const name = ExtractFileName(path);
    std::size_t const dot = name.View().rfind(u'.');
    // A dot in front is part of the name: ".profile" stays whole, while "a.tar.gz" gives "a.tar".
    return name.View().substr(0, dot == 0 ? kNotFound : dot);
}

StatusEnum ToDouble(std::string_view text, double& number)
{
    // Text of blanks alone gives npos, which has to be cut down to the size before remove_prefix.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // std::from_chars takes no plus sign. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    bool const read = std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
    return read ? StatusEnum::Ok : StatusEnum::Failed;
}

UTF8String FromDouble(double number)
{
    return NumberText(number);
}

UTF8String FromDoubleFixed(double number)
{
    return NumberText(number, std::chars_format::fixed, 6);
}

} // namespace QMX::StringUtil
