/*
 * Fills one growing string; quoting a name here keeps its quotes from ending the identifier early.
 */
#include "sdb/StringBuffer.h"

#include "sdb/Exceptions.h"

#include <algorithm>

namespace sdb {

void StringBuffer::Reserve(std::size_t count)
{
    // At least doubles the room: with capacity 256, 250 bytes held and 10 more asked for, 512 is
    // reserved.
    if (text_.size() + count > text_.capacity())
        text_.reserve(std::max(2 * text_.capacity(), text_.size() + count));
}

void StringBuffer::Append(char const* text)
{
    if (text == nullptr)
        ThrowStringUtilException("Append failed (null pointer)");
    text_.append(text);
}

void StringBuffer::AppendDQuoted(char const* text)
{
    if (text == nullptr)
        ThrowStringUtilException("AppendDQuoted failed (null pointer)");

    AppendChar('"');
    for (char const character : std::string_view(text)) {
        if (character == '"')
            AppendChar('"');
        AppendChar(character);
    }
    AppendChar('"');
}

} // namespace sdb
