// Extension data is a JSON text that a source attaches to an object under a type id.
//
// Each kind has a reader in this folder, and all readers work alike. A source fills the fields and attaches
// `ToString()` under `kTypeId`. A consumer calls `ParseFromString` and asks the queries. A text that does not
// parse, or has a member of the wrong type, answers false and leaves the reader as it was.
#pragma once

#include "host/Object.h"

#include <optional>
#include <vector>

namespace QMX {

inline bool HasExtensionData(IObject const& object, std::string_view typeId)
{
    ExtensionDataContent content;
    return IsSpecified(object.ExtensionDataByTypeId(typeId, content));
}

/// None when the object carries no such data; a reader with its defaults when the data does not parse.
template <class Reader>
std::optional<Reader> ReadExtensionData(IObject const& object, std::string_view typeId = Reader::kTypeId)
{
    ExtensionDataContent content;
    if (!IsSpecified(object.ExtensionDataByTypeId(typeId, content)))
        return std::nullopt;
    Reader reader;
    reader.ParseFromString(content.Data());
    return reader;
}

namespace detail {

template <class T>
T const* ItemAt(std::vector<T> const& items, std::size_t index)
{
    return index < items.size() ? &items[index] : nullptr;
}

} // namespace detail
} // namespace QMX
