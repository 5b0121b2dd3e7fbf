/*
 * Builds the tree of scopes in a monotonic buffer, to which both the nodes and the characters of
 * their ids go.
 */
#include "kpx/properties/ScopeTree.h"

#include <type_traits>

namespace QMX {

static_assert(std::is_trivially_destructible_v<ScopeTree::Scope>, "The storage is released as a whole.");

ScopeTree::Scope& ScopeTree::Add(Scope* parent, ScopeNode const& node)
{
    Scope* const scope = new (storage_.allocate(sizeof(Scope), alignof(Scope)))
        Scope{{Keep(node.id), Keep(node.secondId), node.entity, node.ownEntity}, parent};
    // Without a last child the new scope becomes the first; otherwise it follows the last, so
    // siblings keep the order of adding.
    if (parent) {
        (parent->lastChild ? parent->lastChild->nextSibling : parent->firstChild) = scope;
        parent->lastChild = scope;
    }
    return *scope;
}

// The copy has no terminating zero.
std::string_view ScopeTree::Keep(std::string_view id)
{
    if (id.empty())
        return {};
    auto* const copy = static_cast<char*>(storage_.allocate(id.size(), alignof(char)));
    return {copy, id.copy(copy, id.size())};
}

} // namespace QMX
