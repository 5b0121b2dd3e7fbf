#include "rhz/utf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>

namespace rhz {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::size_t kLongestSequence = 6;

template <class Unit>
using text_view = std::basic_string_view<Unit>;

template <class Unit>
text_view<Unit> source_text(Unit const* source, std::size_t bytes)
{
    return {source, std::find(source, source + bytes / sizeof(Unit), Unit{})};
}

/// Takes a UTF-8 sequence of `length` bytes off the front of the text.
char32_t take_sequence(std::string_view& text, std::size_t length)
{
    std::string_view const sequence = text.substr(0, length);
    text.remove_prefix(sequence.size());
    if (sequence.size() < length)
        return kReplacement;

    char32_t code = static_cast<u8>(sequence[0]) & (length == 1 ? 0x7FU : 0x7FU >> length);
    for (char const next : sequence.substr(1))
        code = code << 6 | (static_cast<u8>(next) & 0x3FU);
    return code;
}

std::size_t leading_ones(char lead)
{
    return static_cast<std::size_t>(std::countl_one(static_cast<u8>(lead)));
}

std::u16string take_utf16(std::string_view& text)
{
    std::size_t const ones = leading_ones(text.front());
    std::size_t const length = ones == 0 ? 1 : (ones == 3 || ones == 4) ? ones : 2;
    char32_t const code = take_sequence(text, length);
    if (code > 0x10FFFF)
        return {kReplacement};
    if (code < 0x10000)
        return {static_cast<char16_t>(code)};

    char32_t const offset = code - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)), static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

std::u32string take_utf32(std::string_view& text)
{
    std::size_t const ones = leading_ones(text.front());
    char32_t const code = take_sequence(text, std::clamp<std::size_t>(ones, 1, kLongestSequence));
    return {ones == 1 ? kReplacement : code};
}

/// Empty for a code that no sequence can hold.
template <class Unit>
std::string take_utf8(text_view<Unit>& text)
{
    u32 code = text.front();
    text.remove_prefix(1);
    if (code < 0x80)
        return {static_cast<char>(code)};

    // A sequence of n bytes holds 5n + 1 bits.
    std::size_t const length = (static_cast<std::size_t>(std::bit_width(code)) + 3) / 5;
    if (length > kLongestSequence)
        return {};

    std::string sequence(length, '\0');
    for (std::size_t i = length - 1; i > 0; --i, code >>= 6)
        sequence[i] = static_cast<char>(0x80 | (code & 0x3F));
    sequence[0] = static_cast<char>(0xFF00U >> length | code);
    return sequence;
}

/// Converts character by character with `take`, and answers the units written when all of them fit.
template <class From, class To>
std::optional<std::size_t> convert(text_view<From> text, To* destination, std::size_t capacity,
                                   std::basic_string<To> (*take)(text_view<From>&))
{
    if (destination && capacity == 0)
        return std::nullopt;
    if (destination)
        destination[0] = To{};

    std::size_t size = 0;
    while (!text.empty()) {
        std::basic_string<To> const units = take(text);
        if (units.empty() || (destination && size + units.size() >= capacity))
            return std::nullopt;
        if (destination)
            std::copy_n(units.c_str(), units.size() + 1, destination + size);
        size += units.size();
    }
    return size;
}

template <class From, class To>
std::int64_t convert_bytes(text_view<From> text, To* destination, std::size_t capacity_bytes,
                           std::basic_string<To> (*take)(text_view<From>&))
{
    std::optional<std::size_t> const units = convert(text, destination, capacity_bytes / sizeof(To), take);
    return units ? static_cast<std::int64_t>(*units * sizeof(To)) : -1;
}

} // namespace

std::int64_t utf8_to_utf16(char const* source, std::size_t source_bytes, char16_t* destination,
                           std::size_t capacity_units)
{
    auto const units = convert(source_text(source, source_bytes), destination, capacity_units, take_utf16);
    return units ? static_cast<std::int64_t>(*units) : kUtf16DoesNotFit;
}

std::int64_t utf8_to_utf16_bytes(char const* source, std::size_t source_bytes, char16_t* destination,
                                 std::size_t capacity_bytes)
{
    return convert_bytes(source_text(source, source_bytes), destination, capacity_bytes, take_utf16);
}

std::int64_t utf8_to_utf32(char const* source, std::size_t source_bytes, char32_t* destination,
                           std::size_t capacity_bytes)
{
    return convert_bytes(source_text(source, source_bytes), destination, capacity_bytes, take_utf32);
}

std::int64_t utf32_to_utf8(char32_t const* source, std::size_t source_bytes, char* destination,
                           std::size_t capacity_bytes)
{
    return convert_bytes(source_text(source, source_bytes), destination, capacity_bytes, take_utf8<char32_t>);
}

u32 utf16_to_utf8(char16_t const* source, std::size_t source_bytes, char* destination,
                  std::size_t capacity_bytes)
{
    auto const bytes =
        convert(source_text(source, source_bytes), destination, capacity_bytes, take_utf8<char16_t>);
    return bytes ? static_cast<u32>(*bytes) : kUtf8DoesNotFit;
}

std::u16string utf8_to_wstring(char const* text)
{
    if (!text)
        return {};

    // No sequence gives more units than it has bytes, so the text always fits.
    std::size_t const size = std::strlen(text) + 1;
    std::u16string wide(size, u'\0');
    wide.resize(static_cast<std::size_t>(utf8_to_utf16(text, size, wide.data(), size)));
    return wide;
}

} // namespace rhz
