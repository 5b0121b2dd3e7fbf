// Ids and names that the host makes up.
#pragma once

#include "host/ComponentRole.h"
#include "host/IdSet.h"

#include <unordered_map>

namespace QMX {

class EventManager;

/// A new random UUID.
class ObjectUuid {
public:
    ObjectUuid();

    /// 36 characters, lower case.
    UTF8String const& GlobalId() const { return text_; }

private:
    UTF8String text_;
};

/// Hands out names that it has not handed out since the last `Refresh`.
class UniqueName {
public:
    void SetDelimiter(UTF16String delimiter) { delimiter_ = std::move(delimiter); }

    /// "Wall" the first time; with the delimiter ":" then "Wall:1", "Wall:2" and so on, in constant time.
    UTF16String MakeUniqueName(UTF16String const& name);

    void Refresh();

private:
    UTF16String delimiter_;
    std::unordered_map<UTF16String, std::size_t> lastCounts_;
};

namespace ExternalIdUtil {

/// Writes the path as a compact JSON array of its ids: `["a","b"]`.
/// An empty path answers false and leaves `externalId` alone. The event manager may be null.
bool ConvertPathToExternalId(IdSet const& path, EventManager const* eventManager, ComponentRoleEnum caller,
                             UTF8String& externalId);

} // namespace ExternalIdUtil
} // namespace QMX
