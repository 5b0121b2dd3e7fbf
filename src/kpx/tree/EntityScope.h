#pragma once

#include "kpx/properties/ReferenceResolver.h"
#include "kpx/tree/NodeWriter.h"

namespace QMX {

/// Keeps the resolver in the scope of a node's entity while it lives. A node that only shares its entity has
/// no scope; this is then false, and does nothing.
class [[nodiscard]] EntityScope {
public:
    /// An instance's scope has two ids: that of the component that it places, and its own. The scope keeps
    /// views of both ids and of the node's database path, so they must outlive it.
    EntityScope(ReferenceResolver& resolver, OpenNode const& node, std::string_view objectId,
                std::string_view instanceId = {})
        : resolver_(resolver), databasePath_(node.Inside().databasePath), names_{.id = objectId,
                                                                                 .secondId = instanceId,
                                                                                 .entity = node.Entity()}
    {
        if (node.OwnsEntity())
            scope_.emplace(resolver_, names_);
    }

    explicit operator bool() const { return scope_.has_value(); }

    /// Call it after the children, which the references may name. Throws as the resolver does.
    void ResolveReferences() const
    {
        if (!scope_)
            return;
        if (names_.secondId.empty())
            resolver_.ResolveObjectReferences(names_.id, names_.entity, databasePath_);
        else
            resolver_.ResolveInstanceReferences(names_.id, names_.secondId, names_.entity, databasePath_);
    }

private:
    ReferenceResolver& resolver_;
    IdSet const& databasePath_;
    ScopeNode names_;
    std::optional<ResolverScope> scope_;
};

} // namespace QMX
