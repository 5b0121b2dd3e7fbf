#include "pdb/JsonText.h"

#include "sdb/Exceptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace pdb {

using sdb::StringBuffer;

namespace {

using NumberText = std::array<char, 64>;

bool NeedsEscape(char character)
{
    return static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\';
}

void AppendEscapeOf(StringBuffer& buffer, char character)
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    switch (character) {
    case '\t': buffer.Append("\\t"); break;
    case '\n': buffer.Append("\\n"); break;
    case '\f': buffer.Append("\\f"); break;
    case '\r': buffer.Append("\\r"); break;
    case '"': buffer.Append("\\\""); break;
    case '\\': buffer.Append("\\\\"); break;
    default:
        buffer.Append("\\u00");
        buffer.AppendChar(kHexDigits[character / 16]);
        buffer.AppendChar(kHexDigits[character % 16]);
    }
}

void AppendEscaped(StringBuffer& buffer, std::string_view bytes)
{
    while (!bytes.empty()) {
        std::size_t const plain = std::ranges::find_if(bytes, NeedsEscape) - bytes.begin();
        buffer.Append(bytes.substr(0, plain));
        if (plain == bytes.size())
            return;
        AppendEscapeOf(buffer, bytes[plain]);
        bytes.remove_prefix(plain + 1);
    }
}

std::string_view WithDigits(NumberText& text, double number, int significantDigits)
{
    auto const [end, error] = std::to_chars(text.data(), text.data() + text.size(), number,
                                            std::chars_format::general, significantDigits);
    if (error != std::errc())
        sdb::ThrowStringUtilException("String length exceeds buffer size");
    return {text.data(), end};
}

bool ReadsBackAs(std::string_view text, double number)
{
    double read = 0;
    return std::from_chars(text.data(), text.data() + text.size(), read).ec == std::errc() && read == number;
}

void AppendDouble(StringBuffer& buffer, double number)
{
    if (std::isnan(number)) {
        AppendJSString(buffer, "NaN");
    } else if (std::isinf(number)) {
        AppendJSString(buffer, number > 0 ? "Infinity" : "-Infinity");
    } else {
        NumberText text;
        std::string_view const brief = WithDigits(text, number, 15);
        buffer.Append(ReadsBackAs(brief, number) ? brief : WithDigits(text, number, 17));
    }
}

void AppendBlob(StringBuffer& buffer, std::span<char const> bytes)
{
    buffer.AppendChar('"');
    AppendJSBinary(buffer, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    buffer.AppendChar('"');
}

} // namespace

void AppendJSInt(StringBuffer& buffer, std::int64_t number)
{
    NumberText text;
    buffer.Append({text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr});
}

void AppendJSEscaped(StringBuffer& buffer, char const* text)
{
    if (text == nullptr)
        sdb::ThrowStringUtilException("AppendJSEscaped failed (null pointer)");
    AppendEscaped(buffer, text);
}

void AppendJSBinary(StringBuffer& buffer, void const* bytes, std::int32_t count)
{
    if (bytes == nullptr)
        sdb::ThrowStringUtilException("AppendJSBinary failed (null pointer)");
    if (count > 0)
        AppendEscaped(buffer, {static_cast<char const*>(bytes), static_cast<std::size_t>(count)});
}

void AppendJSString(StringBuffer& buffer, char const* text)
{
    buffer.AppendChar('"');
    AppendJSEscaped(buffer, text);
    buffer.AppendChar('"');
}

void FormatJSValue(StringBuffer& buffer, sdb::Value const& value, bool nullAsZero)
{
    buffer.Clear();
    switch (value.Kind()) {
    case sdb::ValueType::Bool: buffer.Append(value.AsText()); break;
    case sdb::ValueType::Int64: AppendJSInt(buffer, value.AsInt64()); break;
    case sdb::ValueType::Double: AppendDouble(buffer, value.AsDouble()); break;
    case sdb::ValueType::String: AppendJSString(buffer, value.AsText()); break;
    case sdb::ValueType::Blob: AppendBlob(buffer, value.AsBlob()); break;
    default: buffer.Append(nullAsZero ? "0" : "null");
    }
}

} // namespace pdb
