// The JSON text of values, exactly as viewers expect it and whatever the process's locale.
#pragma once

#include "sdb/StringBuffer.h"
#include "sdb/Value.h"

#include <cstdint>

namespace pdb {

void AppendJSInt(sdb::StringBuffer& buffer, std::int64_t number);

/// These escape quotes, backslashes and control bytes, put U+FFFD in place of each sequence that is not
/// UTF-8 (`utf8::SequenceAt` delimits it), and leave every other byte as it is. They add no quotes of their
/// own. A null pointer throws the string-utility exception.
void AppendJSEscaped(sdb::StringBuffer& buffer, char const* text);
void AppendJSBinary(sdb::StringBuffer& buffer, void const* bytes, std::int32_t count);

/// The escaped text between double quotes.
void AppendJSString(sdb::StringBuffer& buffer, char const* text);

/// Replaces the buffer's text. Unset counts as Null; a double that is not finite becomes a string.
void FormatJSValue(sdb::StringBuffer& buffer, sdb::Value const& value, bool nullAsZero);

} // namespace pdb
