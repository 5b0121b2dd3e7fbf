/*
 * Turns database values into JSON text in a caller's buffer. FormatJSValue picks the form by the
 * value's type, and strings and blobs meet in AppendEscaped, which does the escaping and the
 * repair of malformed UTF-8. Numbers go through std::to_chars and std::from_chars, which ignore
 * the locale. Apart from FormatJSValue, which clears the buffer first, the functions append.
 */
#include "pdb/JsonText.h"

#include "sdb/Exceptions.h"
#include "utf8/WellFormed.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace pdb {

using sdb::StringBuffer;

namespace {

using NumberText = std::array<char, 64>;

/// The bytes that go into a JSON string as they are, without a look at those around them.
constexpr std::array<bool, 256> kPlainBytes = [] {
    // Bytes from 0x80 on stay false because they need a look at the whole sequence, and control
    // bytes, the quote and the backslash because they need an escape.
    std::array<bool, 256> plain{};
    for (int byte = ' '; byte < 0x80; ++byte)
        plain[byte] = byte != '"' && byte != '\\';
    return plain;
}();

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

/// Runs of plain bytes and well-formed UTF-8 are appended whole.
void AppendEscaped(StringBuffer& buffer, std::string_view bytes)
{
    // Bytes before `copied` are dealt with; those from `copied` to `at` are a run that can go in
    // unchanged but has not been appended yet.
    std::size_t copied = 0;
    std::size_t at = 0;
    auto const appendPlainRun = [&] { buffer.Append(bytes.substr(copied, at - copied)); };
    while (at < bytes.size()) {
        auto const byte = static_cast<unsigned char>(bytes[at]);
        if (kPlainBytes[byte]) {
            ++at;
            continue;
        }
        if (byte < 0x80) {
            appendPlainRun();
            AppendEscapeOf(buffer, bytes[at]);
            ++at;
        } else if (utf8::Sequence const sequence = utf8::SequenceAt(bytes.substr(at)); sequence.wellFormed) {
            // The sequence joins the run, so `copied` stays where it is.
            at += sequence.length;
            continue;
        } else {
            // The run before the bad sequence must go in first to keep the order: "a", 0xFF, "b"
            // becomes "a", U+FFFD, "b". The loop relies on a sequence length of at least one to
            // move on.
            appendPlainRun();
            buffer.Append(utf8::kReplacement);
            at += sequence.length;
        }
        // Reached only after an escape or a replacement, whose source bytes must not be appended
        // again.
        copied = at;
    }
    // The text may end in the middle of a run.
    appendPlainRun();
}

std::string_view WithDigits(NumberText& text, double number, int significantDigits)
{
    // The result is not null-terminated; its end is the returned pointer. The view lives only as
    // long as `text` is left alone.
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
    // JSON has no number for these, so they become strings.
    if (std::isnan(number)) {
        AppendJSString(buffer, "NaN");
    } else if (std::isinf(number)) {
        AppendJSString(buffer, number > 0 ? "Infinity" : "-Infinity");
    } else {
        NumberText text;
        // Fifteen digits keep 0.1 as "0.1". The sum 0.1 + 0.2 would become "0.3", which reads back
        // as another double, so it is written with 17 digits as 0.30000000000000004. The second
        // call overwrites the characters that `brief` points to, which is fine only because
        // `brief` is not used after it.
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
    // An int64 takes at most 20 characters, so the conversion cannot run out of room.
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
    // Checked before the count, so a null pointer throws even with a count of 0.
    if (bytes == nullptr)
        sdb::ThrowStringUtilException("AppendJSBinary failed (null pointer)");
    // A negative count would turn into a huge size.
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
    // Lets one buffer serve value after value.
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
