/*
 * Answers which entities an id names, looking first along the ancestors and then in an index of
 * everything below the origin. The index is built on the first question that the ancestors cannot
 * answer, and is not changed afterwards.
 */
#include "kpx/properties/ScopeSearch.h"

#include "toolkit/IdMap.h"

#include <utility>

namespace QMX {

using Scope = ScopeTree::Scope;

std::span<pdb::Id const> ScopeSearch::FindEntities(std::string_view id)
{
    for (Scope const* scope = &origin_; scope; scope = scope->parent) {
        if (scope->IsNamed(id))
            return {&scope->entity, 1};
    }
    return FindScopeEntities(id);
}

std::span<pdb::Id const> ScopeSearch::FindScopeEntities(std::string_view id)
{
    if (!below_) {
        below_.emplace();
        IndexChildren(origin_);
    }
    Matches const* const matches = FindIn(*below_, id);
    return matches ? matches->entities : std::span<pdb::Id const>();
}

void ScopeSearch::IndexChildren(Scope const& scope)
{
    for (Scope const* child = scope.firstChild; child; child = child->nextSibling) {
        // Both ids are opened before descending and closed after it. With A inside A, followed by
        // a sibling A, the first and the last are recorded. The pointers survive insertions made
        // meanwhile, since unordered_map does not move its elements.
        Matches* const opened[] = {Open(child->id, child->entity), Open(child->secondId, child->entity)};
        IndexChildren(*child);
        for (Matches* const matches : opened) {
            if (matches)
                matches->isOpen = false;
        }
    }
}

ScopeSearch::Matches* ScopeSearch::Open(std::string_view id, pdb::Id entity)
{
    Matches& matches = (*below_)[id];
    if (std::exchange(matches.isOpen, true))
        return nullptr;
    matches.entities.push_back(entity);
    return &matches;
}

} // namespace QMX
