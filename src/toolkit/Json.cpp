/*
 * Parses JSON without exceptions and refuses documents that are nested too deeply.
 */
#include "toolkit/Json.h"

#include "toolkit/Nesting.h"

#include <nlohmann/json.hpp>

namespace QMX {
namespace {

// With one level allowed, [1] passes and [[1]] does not. The recursion ends when the levels run
// out, so its own depth is bounded too.
bool IsDeeperThan(nlohmann::json const& node, std::size_t levels)
{
    if (!node.is_structured())
        return false;
    return levels == 0 || std::any_of(node.begin(), node.end(), [levels](nlohmann::json const& child) {
               return IsDeeperThan(child, levels - 1);
           });
}

} // namespace

nlohmann::json ParseJson(std::string_view text)
{
    // Neither parsing nor destroying a document recurses.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (IsDeeperThan(document, Nesting::kMaxDepth))
        document = nlohmann::json::value_t::discarded;
    return document;
}

} // namespace QMX
