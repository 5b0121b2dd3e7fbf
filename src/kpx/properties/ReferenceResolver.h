#pragma once

#include "kpx/properties/PendingLists.h"
#include "kpx/properties/ScopeTree.h"
#include "toolkit/IdMap.h"

namespace pdb {
class PropertyTable;
}

namespace QMX {

class EventManager;
class ScopeSearch;

/// Holds the attribute values, associative objects and references that arrive before their objects have
/// entities, and turns them into rows once the walk gets there, anew for each occurrence.
class ReferenceResolver {
public:
    using Scope = ScopeTree::Scope;

    /// Either may be null. Without a table nothing is resolved.
    ReferenceResolver(pdb::PropertyTable* table, EventManager const* eventManager);

    /// Each replaces an earlier registration under its key.
    void RegisterAttribute(std::int32_t key, pdb::Id attribute);
    void RegisterAssociativeObjects(UTF8String const& objectId, std::vector<AssociativeObjectRecord> objects);
    void RegisterPendingReferences(PendingKey key, std::vector<ReferenceRecord> references);
    void RegisterPendingAttributeValues(PendingKey key, std::vector<AttributeValueRecord> values);

    /// The ids of a node are copied. `ResolverScope` pairs entering with leaving.
    void SetRootScope(ScopeNode const& node);
    void EnterScope(ScopeNode const& node);
    void LeaveScope() noexcept;
    /// Leaves the current scope as it is. A scope lives as long as the resolver.
    Scope& AddChildScope(Scope& parent, ScopeNode const& child);

    /// The second id of the current scope: the instance whose component is being walked, or empty.
    std::string_view CurrentInstanceId() const { return current_ ? current_->secondId : std::string_view(); }

    /// Called in an object's scope after its children were walked: writes its values and associative objects,
    /// and the references of those children. Throws `GeneralException` for a reference whose attribute or
    /// scoped target is unknown; the rows written until then stay.
    void ResolveObjectReferences(std::string_view objectId, pdb::Id entity, IdSet const& databasePath);
    void ResolveInstanceReferences(std::string_view componentId, std::string_view instanceId, pdb::Id entity,
                                   IdSet const& databasePath);

    /// 0 when the path has no entity.
    pdb::Id FindEntityByPath(IdSet const& databasePath) const;

private:
    /// What belongs to a global object is written once, the rest for every occurrence.
    enum class Repeat { EachOccurrence, Once };
    static Repeat RepeatOf(AssociativeObjectRecord const& object)
    {
        return object.IsGlobal() ? Repeat::Once : Repeat::EachOccurrence;
    }

    void ResolveOwnData(std::string_view objectId, pdb::Id entity, IdSet const& databasePath);
    void ResolveAttributeValues(PendingKey key, pdb::Id entity, Repeat repeat);
    void ResolveAssociativeObjects(std::string_view objectId, IdSet const& databasePath);
    pdb::Id DescribeAssociativeObject(std::string_view ownerId, AssociativeObjectRecord& object,
                                      IdSet const& databasePath);
    pdb::Id AddScopedEntity(UTF8String const& id, IdSet databasePath);
    void ResolveChildReferences();
    void ResolveReferences(PendingKey key, pdb::Id entity, Repeat repeat, ScopeSearch& search);
    void WriteReference(pdb::Id entity, ReferenceRecord const& reference, ScopeSearch& search);

    pdb::PropertyTable* table_;
    EventManager const* eventManager_;
    pdb::Id nameAttributeId_;

    std::unordered_map<std::int32_t, pdb::Id> attributes_;
    IdMap<std::vector<AssociativeObjectRecord>> associativeObjects_;
    PendingLists<ReferenceRecord> pendingReferences_;
    PendingLists<AttributeValueRecord> pendingAttributeValues_;

    ScopeTree scopes_;
    Scope* current_ = nullptr;
};

/// Stays in a new scope while it lives.
class [[nodiscard]] ResolverScope {
public:
    ResolverScope(ReferenceResolver& resolver, ScopeNode const& node) : resolver_(resolver)
    {
        resolver_.EnterScope(node);
    }
    ~ResolverScope() { resolver_.LeaveScope(); }
    ResolverScope(ResolverScope const&) = delete;
    ResolverScope& operator=(ResolverScope const&) = delete;

private:
    ReferenceResolver& resolver_;
};

} // namespace QMX
