/*
 * Encodes ids in Base64, builds colon-separated names and splits lists of ids, on text alone and
 * without shared state.
 */
#include "toolkit/ObjectIds.h"

#include "host/Assertion.h"
#include "host/StringUtil.h"
#include "toolkit/Json.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace QMX::ExporterUtil {
namespace {

// Null when the text does not parse, or when one of the four members is absent, as for a JSON
// number or array. EncodeObjectId then encodes the id unreduced.
std::optional<std::string> ReducedKorvelId(std::string_view id)
{
    nlohmann::json whole = ParseJson(id);
    if (whole.is_discarded()) {
        AssertionHook();
        return std::nullopt;
    }

    nlohmann::json reduced;
    for (char const* key : {"entity", "segment", "asset", "extra"}) {
        auto const member = whole.find(key);
        if (member == whole.end())
            return std::nullopt;
        // The default nlohmann object sorts its keys, so the text reads asset, entity, extra,
        // segment whatever their order in the id.
        reduced[key] = std::move(*member);
    }
    // Cannot throw: the parser has refused ill-formed text.
    return reduced.dump();
}

} // namespace

UTF8String EncodeObjectId(std::string_view id, bool reduceKorvelId)
{
    if (reduceKorvelId) {
        if (auto const reduced = ReducedKorvelId(id))
            return StringUtil::ToBase64(*reduced);
    }
    return StringUtil::ToBase64(id);
}

UTF8String JoinIds(UTF8String name, IdSet const& ids)
{
    for (UTF8String const& id : ids) {
        name += ":";
        name += id;
    }
    return name;
}

UTF8String SplitPartName(UTF8String name, std::uint64_t index)
{
    if (index != 0)
        name += ":split_" + std::to_string(index);
    return name;
}

bool ParseIdList(std::string_view text, IdSet& ids)
{
    if (text.empty())
        return false;

    constexpr std::size_t kBracketAndQuote = 2;
    ids.Clear();
    // `["a","b"]` loses two characters at each end and is split as `a","b`, while `[]` is too
    // short and leaves the set empty.
    if (text.size() >= 2 * kBracketAndQuote) {
        text.remove_prefix(kBracketAndQuote);
        text.remove_suffix(kBracketAndQuote);
        ids = IdSet(StringUtil::Split(text, R"(",")", true));
    }
    return true;
}

} // namespace QMX::ExporterUtil
