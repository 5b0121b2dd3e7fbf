// Text utilities. None of them follows the process's locale.
#pragma once

#include "host/Answers.h"
#include "host/Strings.h"

#include <algorithm>
#include <vector>

namespace QMX::StringUtil {

/// The standard alphabet, padded with "=".
UTF8String ToBase64(std::string_view bytes);
/// Empty when the text is not what `ToBase64` writes.
UTF8String FromBase64(std::string_view text);

/// Changes the ASCII letters only, so every position stays where it was.
UTF8String ToLower(std::string_view text);
UTF16String ToLower(std::u16string_view text);

template <class Char>
constexpr Char ToLowerAscii(Char unit)
{
    return unit >= 'A' && unit <= 'Z' ? static_cast<Char>(unit - 'A' + 'a') : unit;
}

/// Compares in place, ignoring the case of the ASCII letters only. Beside UTF-16 the word must be ASCII.
template <class Char>
constexpr bool EqualsIgnoringCase(std::basic_string_view<Char> text, std::string_view word)
{
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](Char a, char b) { return ToLowerAscii(a) == ToLowerAscii(static_cast<Char>(b)); });
}

/// Removes the spaces at both ends.
UTF16String Trim(std::u16string_view text);

/// An empty separator splits nothing.
std::vector<UTF8String> Split(std::string_view text, std::string_view separator, bool skipEmptyParts);

/// Replaces every occurrence, from left to right. An empty `from` replaces nothing.
void Replace(UTF8String& text, std::string_view from, std::string_view to);

/// Both "/" and "\" separate folders. "a/b/c.d" has the branch path "a/b" and the file name "c.d".
UTF16String ExtractBranchPath(std::u16string_view path);
UTF16String ExtractFileName(std::u16string_view path);
UTF16String ExtractFileNameNoExtension(std::u16string_view path);

/// Reads the number that the text starts with, after any blanks. A failure leaves `number` alone.
StatusEnum ToDouble(std::string_view text, double& number);

/// The shortest text that reads back as the same number.
UTF8String FromDouble(double number);
/// Six digits after the point, as "%.6f".
UTF8String FromDoubleFixed(double number);

} // namespace QMX::StringUtil
