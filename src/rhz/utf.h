// Conversions between UTF-8, UTF-16 and UTF-32.
//
// Each reads until a zero unit or the end of `source_bytes`, whichever comes first. Its capacity includes
// the terminator, which it writes also when the text does not fit; its answer does not count it.
// They are lenient: a UTF-8 sequence that is cut short becomes U+FFFD, and little else is checked.
#pragma once

#include "rhz/types.h"

#include <string>

namespace rhz {

inline constexpr std::int64_t kUtf16DoesNotFit = 0x7FFFFFFFFFFFFFFF;
inline constexpr u32 kUtf8DoesNotFit = 0xFFFFFFFF;

/// Answers the units written, or kUtf16DoesNotFit. A four-byte sequence becomes a surrogate pair.
std::int64_t utf8_to_utf16(char const* source, std::size_t source_bytes, char16_t* destination,
                           std::size_t capacity_units);

/// Answers the bytes written, or -1 when they do not fit.
std::int64_t utf8_to_utf16_bytes(char const* source, std::size_t source_bytes, char16_t* destination,
                                 std::size_t capacity_bytes);

/// Reads sequences of up to six bytes. Answers the bytes written, or -1 when they do not fit.
std::int64_t utf8_to_utf32(char const* source, std::size_t source_bytes, char32_t* destination,
                           std::size_t capacity_bytes);

/// Answers the bytes written, or -1 when they do not fit or a code is above 0x7FFFFFFF.
/// A null destination only counts.
std::int64_t utf32_to_utf8(char32_t const* source, std::size_t source_bytes, char* destination,
                           std::size_t capacity_bytes);

/// Answers the bytes written, or kUtf8DoesNotFit. Each half of a surrogate pair is encoded on its own.
/// A null destination only counts.
u32 utf16_to_utf8(char16_t const* source, std::size_t source_bytes, char* destination,
                  std::size_t capacity_bytes);

/// The text in UTF-16, the wide form of the host's strings. Empty for null.
std::u16string utf8_to_wstring(char const* text);

} // namespace rhz
