#pragma once

#include "pdb/Id.h"

#include <memory_resource>
#include <string_view>

namespace QMX {

/// An entity and the ids by which a reference may name it.
struct ScopeNode {
    std::string_view id;
    /// The instance, where `id` is the component that it places; otherwise empty.
    std::string_view secondId;
    pdb::Id entity = 0;
    /// False for an associative object, which has no node in the instance tree.
    bool ownEntity = true;

    bool IsNamed(std::string_view name) const { return id == name || secondId == name; }
};

/// Mirrors the instance tree as far as it has been walked. There is a scope for every entity of a model, so
/// scopes and their ids are packed into a few large blocks, where they stay as long as the tree.
class ScopeTree {
public:
    struct Scope : ScopeNode {
        Scope* parent = nullptr;
        Scope* firstChild = nullptr;
        Scope* lastChild = nullptr;
        Scope* nextSibling = nullptr;
    };

    /// Appends a child, or with a null parent makes a root. The ids are copied.
    Scope& Add(Scope* parent, ScopeNode const& node);

private:
    std::string_view Keep(std::string_view id);

    std::pmr::monotonic_buffer_resource storage_;
};

} // namespace QMX
