#include "rhz/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rhz {
namespace {

bool is_space(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_number_character(char c)
{
    return is_digit(c) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

/// 0 when one of the four is not a hex digit.
unsigned hex_value(std::string_view digits)
{
    unsigned value = 0;
    for (char const c : digits.substr(0, 4)) {
        unsigned digit = 0;
        if (is_digit(c))
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else
            return 0;
        value = value << 4 | digit;
    }
    return value;
}

/// `code` is at most U+10FFFF.
json_escape utf8_of(unsigned code, u8 length)
{
    json_escape escape{.length = length};
    auto const byte = [](unsigned value) { return static_cast<char>(static_cast<unsigned char>(value)); };
    if (code < 0x80) {
        escape.bytes[0] = byte(code);
        escape.size = 1;
    } else if (code < 0x800) {
        escape.bytes[0] = byte(0xC0 | code >> 6);
        escape.bytes[1] = byte(0x80 | (code & 0x3F));
        escape.size = 2;
    } else if (code < 0x10000) {
        escape.bytes[0] = byte(0xE0 | code >> 12);
        escape.bytes[1] = byte(0x80 | (code >> 6 & 0x3F));
        escape.bytes[2] = byte(0x80 | (code & 0x3F));
        escape.size = 3;
    } else {
        escape.bytes[0] = byte(0xF0 | code >> 18);
        escape.bytes[1] = byte(0x80 | (code >> 12 & 0x3F));
        escape.bytes[2] = byte(0x80 | (code >> 6 & 0x3F));
        escape.bytes[3] = byte(0x80 | (code & 0x3F));
        escape.size = 4;
    }
    return escape;
}

json_escape read_utf16_escape(std::string_view escaped)
{
    constexpr u8 kOne = 6; // \uXXXX
    if (escaped.size() < kOne)
        return {};
    unsigned const first = hex_value(escaped.substr(2));
    if (first >= 0xDC00 && first <= 0xDFFF)
        return {};
    if (first < 0xD800 || first > 0xDBFF)
        return utf8_of(first, kOne);

    std::string_view const second_escape = escaped.substr(kOne);
    if (second_escape.size() < kOne || !second_escape.starts_with("\\u"))
        return {};
    unsigned const second = hex_value(second_escape.substr(2));
    if (second < 0xDC00 || second > 0xDFFF)
        return {};
    return utf8_of(0x10000 + ((first & 0x3FF) << 10 | (second & 0x3FF)), 2 * kOne);
}

bool escapes_are_sound(std::string_view raw)
{
    for (std::size_t at = raw.find('\\'); at != std::string_view::npos; at = raw.find('\\', at)) {
        json_escape const escape = read_escape(raw.substr(at));
        if (escape.length == 0)
            return false;
        at += escape.length;
    }
    return true;
}

/// The exponent of a number as it was read: empty, or a mark, a sign and digits. Large ones are clamped.
long long exponent_of(std::string_view exponent)
{
    if (exponent.empty())
        return 0;
    exponent.remove_prefix(1);
    bool const negative = exponent.starts_with('-');
    if (negative || exponent.starts_with('+'))
        exponent.remove_prefix(1);

    constexpr long long kFar = 1'000'000'000'000'000;
    long long value = 0;
    for (char const c : exponent)
        value = std::min(value * 10 + (c - '0'), kFar);
    return negative ? -value : value;
}

/// What strtod gives for a number that no double holds: infinity when its first significant digit stands
/// before the point once the exponent is applied, so that it is at least 1, and zero otherwise.
double beyond_range(std::string_view number)
{
    bool const negative = number.starts_with('-');
    std::size_t const mark = std::min(number.find_first_of("eE"), number.size());
    std::string_view const digits = number.substr(negative ? 1 : 0, mark - (negative ? 1 : 0));
    std::size_t const point = std::min(digits.find('.'), digits.size());
    std::size_t const first = digits.find_first_of("123456789");
    if (first == std::string_view::npos)
        return negative ? -0.0 : 0.0;

    // The power of ten of the first significant digit.
    auto const signed_point = static_cast<long long>(point);
    auto const signed_first = static_cast<long long>(first);
    long long const power = (first < point ? signed_point - signed_first - 1 : signed_point - signed_first) +
                            exponent_of(number.substr(mark));
    double const magnitude = power >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace

json_escape read_escape(std::string_view escaped)
{
    // A backslash ends the text only after a \u that took the one before it as a digit; cJSON then reads the
    // closing quote as the escaped character.
    if (escaped.size() == 1)
        return {.bytes = {'"'}, .size = 1, .length = 1};

    auto const one = [](char c) { return json_escape{.bytes = {c}, .size = 1, .length = 2}; };
    switch (escaped[1]) {
    case 'b': return one('\b');
    case 'f': return one('\f');
    case 'n': return one('\n');
    case 'r': return one('\r');
    case 't': return one('\t');
    case '"':
    case '\\':
    case '/': return one(escaped[1]);
    case 'u': return read_utf16_escape(escaped);
    default: return {};
    }
}

std::optional<std::string> json_text::unescaped(std::size_t most) const
{
    std::size_t size = 0;
    for_each_piece([&](std::string_view piece) {
        size += piece.size();
        return size <= most;
    });
    if (size > most)
        return std::nullopt;

    std::string text;
    text.reserve(size);
    for_each_piece([&](std::string_view piece) {
        text += piece;
        return true;
    });
    return text;
}

bool json_text::operator==(std::string_view text) const
{
    if (!has_escapes_)
        return raw_ == text;

    bool same = true;
    for_each_piece([&](std::string_view piece) {
        same = text.starts_with(piece);
        if (same)
            text.remove_prefix(piece.size());
        return same;
    });
    return same && text.empty();
}

json_reader::json_reader(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    at_ = text.data();
    end_ = text.data() + text.size();
}

json_reader::cursor json_reader::members()
{
    if (peek() != '{') {
        skip();
        return {};
    }
    open(true);
    return ok_ ? cursor(*this, depth_) : cursor();
}

json_reader::cursor json_reader::elements()
{
    if (peek() != '[') {
        skip();
        return {};
    }
    open(false);
    return ok_ ? cursor(*this, depth_) : cursor();
}

std::optional<json_text> json_reader::text()
{
    if (peek() != '"') {
        skip();
        return std::nullopt;
    }
    std::optional<json_text> const text = scan_text();
    place_ = place::after_value;
    return text;
}

std::optional<double> json_reader::number()
{
    char const first = peek();
    if (first != '-' && !is_digit(first)) {
        skip();
        return std::nullopt;
    }
    std::optional<double> const number = scan_number();
    place_ = place::after_value;
    return number;
}

bool json_reader::flag()
{
    bool const is_false = peek() == 'f';
    skip();
    return !is_false;
}

void json_reader::skip()
{
    if (!ok_ || place_ != place::before_value)
        return;
    std::size_t const depth = depth_;
    step();
    skip_within(depth);
}

bool json_reader::next_is_text()
{
    return peek() == '"';
}

bool json_reader::next(std::size_t depth, json_text& key)
{
    skip_within(depth);
    if (!ok_ || depth_ != depth)
        return false;
    advance();
    key = key_;
    return ok_ && depth_ == depth;
}

/// The first character of the next value; 0 when no value is next.
char json_reader::peek()
{
    if (!ok_ || place_ != place::before_value)
        return '\0';
    skip_space();
    return at_ < end_ ? *at_ : '\0';
}

/// Reads a scalar, opens a container, or moves on in the innermost one.
void json_reader::step()
{
    if (place_ != place::before_value)
        return advance();

    char const first = peek();
    if (first == '{' || first == '[')
        return open(first == '{');
    if (first == '"')
        static_cast<void>(scan_text());
    else if (first == '-' || is_digit(first))
        static_cast<void>(scan_number());
    else
        scan_word();
    place_ = place::after_value;
}

/// Reads past what is left unread of the container that is open at `depth`: the value that is next in it,
/// and the containers opened inside it.
void json_reader::skip_within(std::size_t depth)
{
    while (ok_ && (depth_ > depth || (depth_ == depth && place_ == place::before_value)))
        step();
}

/// To the next value of the innermost container, past its key in an object, or past the container's end.
void json_reader::advance()
{
    skip_space();
    bool const in_object = is_object_[depth_ - 1];
    if (at_ < end_ && *at_ == (in_object ? '}' : ']')) {
        ++at_;
        --depth_;
        place_ = place::after_value;
        return;
    }
    if (place_ == place::after_value) {
        if (at_ == end_ || *at_ != ',')
            return fail();
        ++at_;
        skip_space();
    }
    if (in_object) {
        std::optional<json_text> const key = at_ < end_ && *at_ == '"' ? scan_text() : std::nullopt;
        skip_space();
        if (!key || at_ == end_ || *at_ != ':')
            return fail();
        ++at_;
        key_ = *key;
    }
    place_ = place::before_value;
}

void json_reader::open(bool is_object)
{
    if (depth_ == kMaxDepth)
        return fail();
    ++at_;
    is_object_[depth_] = is_object;
    ++depth_;
    place_ = place::first;
}

/// The text whose opening quote is next. It ends at the first quote that no backslash escapes.
std::optional<json_text> json_reader::scan_text()
{
    char const* const start = at_ + 1;
    char const* end = start;
    bool has_escapes = false;
    while (end < end_ && *end != '"') {
        if (*end == '\\') {
            has_escapes = true;
            if (++end == end_)
                break;
        }
        ++end;
    }
    std::string_view const raw(start, static_cast<std::size_t>(end - start));
    if (end == end_ || (has_escapes && !escapes_are_sound(raw))) {
        fail();
        return std::nullopt;
    }
    at_ = end + 1;
    return json_text(raw, has_escapes);
}

/// cJSON hands strtod the longest run of characters that may belong to a number, and goes on after what
/// strtod took of it.
std::optional<double> json_reader::scan_number()
{
    char const* const run_end = std::find_if_not(at_, end_, is_number_character);
    double value = 0;
    auto const [stop, error] = std::from_chars(at_, run_end, value);
    if (error == std::errc::invalid_argument) {
        fail();
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range)
        value = beyond_range(std::string_view(at_, static_cast<std::size_t>(stop - at_)));
    at_ = stop;
    return value;
}

void json_reader::scan_word()
{
    std::string_view const rest(at_, static_cast<std::size_t>(end_ - at_));
    for (std::string_view const word : {"null", "true", "false"}) {
        if (rest.starts_with(word)) {
            at_ += word.size();
            return;
        }
    }
    fail();
}

void json_reader::skip_space()
{
    while (at_ < end_ && is_space(*at_))
        ++at_;
}

bool first_members::take(json_text key, std::string_view name)
{
    if (!(key == name) || std::find(met_, met_ + count_, name) != met_ + count_)
        return false;
    if (count_ < kMostNames)
        met_[count_++] = name;
    return true;
}

bool is_json(std::string_view text)
{
    json_reader json(text);
    json.skip();
    return json.ok();
}

std::int32_t integer_of(double number)
{
    if (std::isnan(number))
        return 0;
    if (number >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (number <= std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(number);
}

u32 unsigned_of(double number)
{
    double const low_bits = std::fmod(number, 0x1p32);
    return std::isnan(low_bits) ? 0 : static_cast<u32>(static_cast<std::int64_t>(low_bits));
}

} // namespace rhz
