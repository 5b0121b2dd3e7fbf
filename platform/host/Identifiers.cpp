/*
 * Makes random UUIDs, unique names and external ids. UniqueName keeps, for each name, the last
 * number that it tried, while an external id is built by escaping the ids of a path one by one
 * into a single string.
 */
#include "host/Identifiers.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace QMX {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;

bool NeedsEscape(char unit)
{
    // Where char is signed, the bytes of a multi-byte UTF-8 character are negative; without the
    // cast they would count as control characters.
    return unit == '"' || unit == '\\' || static_cast<unsigned char>(unit) < kFirstPrintable;
}

void AppendEscape(std::string& json, char unit)
{
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    // Other units that arrive here are below 32, so two hex digits suffice: a line feed, 10, gives
    // 0 and a.
    if (unit == '"' || unit == '\\')
        json.append({'\\', unit});
    else
        json.append("\\u00").append({kHexDigits[unit / 16], kHexDigits[unit % 16]});
}

void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    for (auto at = text.begin(); at != text.end();) {
        auto const special = std::find_if(at, text.end(), NeedsEscape);
        json.append(at, special);
        if (special == text.end())
            break;
        AppendEscape(json, *special);
        at = special + 1;
    }
    json += '"';
}

} // namespace

ObjectUuid::ObjectUuid() : text_(to_string(boost::uuids::random_generator()())) {}

UTF16String UniqueName::MakeUniqueName(UTF16String const& name)
{
    auto const [entry, isFirstUse] = lastCounts_.try_emplace(name, 0);
    if (isFirstUse)
        return name;

    // A numbered name may be taken, as when the source itself has a "Wall:1".
    std::size_t& count = entry->second;
    // If "Wall:1" is taken, the first pass fails and the second tries "Wall:2". The numbered name
    // is entered too, so that it is not handed out again. The insertion may rehash the map, but
    // references to its elements, such as count, stay valid.
    for (;;) {
        UTF16String numbered = name + delimiter_ + ToUTF16(std::to_string(++count));
        if (lastCounts_.try_emplace(numbered, 0).second)
            return numbered;
    }
}

void UniqueName::Refresh()
{
    lastCounts_.clear();
}

bool ExternalIdUtil::ConvertPathToExternalId(IdSet const& path, EventManager const*, ComponentRoleEnum,
                                             UTF8String& externalId)
{
    if (path.IsEmpty())
        return false;

    std::string json;
    for (UTF8String const& id : path) {
        json += json.empty() ? '[' : ',';
        AppendJsonString(json, id);
    }
    json += ']';
    externalId = std::move(json);
    return true;
}

} // namespace QMX
