#pragma once

#include "kpx/properties/ScopeTree.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace QMX {

/// Finds what ids name as seen from one scope. The scopes below it are visited at most once, however many ids
/// are asked for, so the tree must not grow while the search lives. Answers are valid as long as the search.
class ScopeSearch {
public:
    explicit ScopeSearch(ScopeTree::Scope const& origin) : origin_(origin) {}

    /// The nearest scope of that id from the origin up to the root; failing that, those below the origin.
    std::span<pdb::Id const> FindEntities(std::string_view id);

    /// The scopes of that id below the origin, depth first, without those that lie within another of them.
    std::span<pdb::Id const> FindScopeEntities(std::string_view id);

private:
    struct Matches {
        std::vector<pdb::Id> entities;
        /// Set while the scopes within the last match are being indexed.
        bool isOpen = false;
    };

    void IndexChildren(ScopeTree::Scope const& scope);
    /// Adds a match, or answers null within another match of that id.
    Matches* Open(std::string_view id, pdb::Id entity);

    ScopeTree::Scope const& origin_;
    std::optional<std::unordered_map<std::string_view, Matches>> below_;
};

} // namespace QMX
