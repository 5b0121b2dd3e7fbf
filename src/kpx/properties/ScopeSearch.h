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
        /// The last match, while the scopes below it are being indexed.
        ScopeTree::Scope const* open = nullptr;
    };

    void IndexChildren(ScopeTree::Scope const& scope);
    Matches& Open(std::string_view id, ScopeTree::Scope const& scope);

    ScopeTree::Scope const& origin_;
    bool indexed_ = false;
    std::unordered_map<std::string_view, Matches> below_;
};

} // namespace QMX
