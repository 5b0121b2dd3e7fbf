#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace QMX {

/// Parses a text from the source. The answer `is_discarded()` when the text is no JSON, or is nested so
/// deeply that copying or dumping it, which recurse, could overflow the stack.
nlohmann::json ParseJson(std::string_view text);

} // namespace QMX
