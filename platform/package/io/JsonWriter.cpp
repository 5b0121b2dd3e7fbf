/*
 * Builds JSON text in `text_`, with `afterValue_` deciding where commas go, so no stack of open
 * brackets is needed. With a file attached, the text is handed over in pieces as brackets close;
 * without one it stays in memory.
 */
#include "package/io/JsonWriter.h"

#include "package/io/OutputFile.h"

#include <algorithm>

namespace zantrell::nimbrel::package {

namespace {

constexpr std::size_t kPieceSize = 256 * 1024;

bool IsPlain(unsigned char byte)
{
    // Bytes from 0x80 up are not plain either, so that text with any of them goes through
    // `WellFormed`.
    return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
}

void AppendEscaped(std::string& out, std::string_view text)
{
    constexpr char kDigits[] = "0123456789abcdef";
    for (char const character : core::string::WellFormed(text)) {
        auto const byte = static_cast<unsigned char>(character);
        if (byte < 0x20)
            out += {'\\', 'u', '0', '0', kDigits[byte / 16], kDigits[byte % 16]};
        else if (character == '"' || character == '\\')
            out += {'\\', character};
        else
            out += character;
    }
}

} // namespace

JsonWriter& JsonWriter::Key(std::string_view key)
{
    Value(key);
    text_ += ':';
    // `Value` has just set the flag; clearing it keeps a comma from following the colon.
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text)
{
    Separate();
    text_ += '"';
    if (std::all_of(text.begin(), text.end(), [](char character) { return IsPlain(character); }))
        text_ += text;
    else
        AppendEscaped(text_, text);
    text_ += '"';
    return *this;
}

void JsonWriter::Flush()
{
    if (file_ == nullptr)
        return;
    file_->Write(text_);
    text_.clear();
}

JsonWriter& JsonWriter::Open(char bracket)
{
    Separate();
    text_ += bracket;
    afterValue_ = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket)
{
    text_ += bracket;
    afterValue_ = true;
    // `afterValue_` outlives the flush, so the next piece still starts with its comma.
    if (text_.size() >= kPieceSize)
        Flush();
    return *this;
}

JsonWriter& JsonWriter::Token(std::string_view token)
{
    Separate();
    text_ += token;
    return *this;
}

void JsonWriter::Separate()
{
    if (afterValue_)
        text_ += ',';
    afterValue_ = true;
}

} // namespace zantrell::nimbrel::package
