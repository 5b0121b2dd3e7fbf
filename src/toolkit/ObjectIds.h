// The forms in which object ids are written and read.
#pragma once

#include "host/IdSet.h"

#include <cstdint>

namespace QMX::ExporterUtil {

/// The id in Base64. With `reduceKorvelId`, an id that is a JSON object with the members "entity", "segment",
/// "asset" and "extra" is first reduced to these four.
UTF8String EncodeObjectId(std::string_view id, bool reduceKorvelId);

/// "name:a:b".
UTF8String JoinIds(UTF8String name, IdSet const& ids);

/// The name itself for index 0, then "name:split_1" and so on.
UTF8String SplitPartName(UTF8String name, std::uint64_t index);

/// Splits a text of the form `["a","b"]`, which is not checked. An empty text answers false and leaves `ids`
/// alone.
bool ParseIdList(std::string_view text, IdSet& ids);

} // namespace QMX::ExporterUtil
