/*
 * Joins data registered under object ids with entities that become known only during the walk of
 * the instance tree. Lists are registered first; the walk then sets a root scope, enters a scope
 * per node and, before leaving it, resolves that node. Resolving writes the node's own values and
 * associative objects, then the references of its direct children, whose scopes stay in the tree
 * after they are left. The current scope is shared state: new scopes hang below it and searches
 * start from it.
 */
#include "kpx/properties/ReferenceResolver.h"

#include "host/Assertion.h"
#include "host/Exceptions.h"
#include "host/StringUtil.h"
#include "kpx/properties/ScopeSearch.h"
#include "pdb/PropertyTable.h"
#include "toolkit/ExternalIds.h"

namespace QMX {
namespace {

constexpr pdb::Id kNoViewable = 0;

// Being noreturn, it lets callers go on as if the checked condition held, without a return of
// their own.
[[noreturn]] void Fail(UTF8String message)
{
    AssertionHook();
    throw GeneralException(std::move(message));
}

// Wraps the Base64 form in a one-element array: "abc" becomes ["YWJj"]. Describing a global object
// and referring to it both build the id here, so the two must stay in step for the lookup to
// match.
UTF8String GlobalExternalId(std::string_view id)
{
    return "[\"" + StringUtil::ToBase64(id) + "\"]";
}

// The text must outlive the use of the value. A temporary passed within the same full expression
// does, as it is destroyed only after the outer call returns.
sdb::Value Borrow(UTF8String const& text)
{
    return sdb::Value::BorrowedString(text.CStr());
}

bool IsGlobal(ReferenceRecord const& reference)
{
    return reference.kind == KPXConsumerExtensionData::ReferenceKindEnum::Global;
}

} // namespace

// The name attribute is looked up once for all associative objects. Without a table its id stays 0
// and is not used, since resolving returns early.
ReferenceResolver::ReferenceResolver(pdb::PropertyTable* table, EventManager const* eventManager)
    : table_(table), eventManager_(eventManager),
      nameAttributeId_(table ? table->FindAttribute(pdb::NameAttributeDef) : 0)
{}

void ReferenceResolver::RegisterAttribute(std::int32_t key, pdb::Id attribute)
{
    attributes_.insert_or_assign(key, attribute);
}

void ReferenceResolver::RegisterAssociativeObjects(UTF8String const& objectId,
                                                   std::vector<AssociativeObjectRecord> objects)
{
    associativeObjects_.insert_or_assign(objectId, std::move(objects));
}

// The views in the key need to last only for this call, because the list keeps its own copies of
// both ids.
void ReferenceResolver::RegisterPendingReferences(PendingKey key, std::vector<ReferenceRecord> references)
{
    pendingReferences_.Set(key, std::move(references));
}

void ReferenceResolver::RegisterPendingAttributeValues(PendingKey key,
                                                       std::vector<AttributeValueRecord> values)
{
    pendingAttributeValues_.Set(key, std::move(values));
}

void ReferenceResolver::SetRootScope(ScopeNode const& node)
{
    current_ = &scopes_.Add(nullptr, node);
}

void ReferenceResolver::EnterScope(ScopeNode const& node)
{
    current_ = &scopes_.Add(current_, node);
}

// Only the position moves; the scope stays linked to its parent for later searches. Leaving the
// root makes the current scope null, and a further call does nothing.
void ReferenceResolver::LeaveScope() noexcept
{
    if (current_)
        current_ = current_->parent;
}

ReferenceResolver::Scope& ReferenceResolver::AddChildScope(Scope& parent, ScopeNode const& child)
{
    return scopes_.Add(&parent, child);
}

void ReferenceResolver::ResolveObjectReferences(std::string_view objectId, pdb::Id entity,
                                                IdSet const& databasePath)
{
    ResolveInstanceReferences(objectId, objectId, entity, databasePath);
}

// Component and instance data go to the same entity. When both ids are equal, the data is written
// once, which is how a plain object is handled.
void ReferenceResolver::ResolveInstanceReferences(std::string_view componentId, std::string_view instanceId,
                                                  pdb::Id entity, IdSet const& databasePath)
{
    if (!table_ || !current_ || componentId.empty() || instanceId.empty() || entity == 0)
        return;

    // Own data comes before the children's references, because it adds scopes for associative
    // objects that those references may name.
    ResolveOwnData(componentId, entity, databasePath);
    if (instanceId != componentId)
        ResolveOwnData(instanceId, entity, databasePath);
    ResolveChildReferences();
}

pdb::Id ReferenceResolver::FindEntityByPath(IdSet const& databasePath) const
{
    UTF8String externalId;
    if (!table_ || !ExporterUtil::ExternalIdOf(databasePath, eventManager_, externalId))
        return 0;
    return table_->FindObject(Borrow(externalId), kNoViewable);
}

void ReferenceResolver::ResolveOwnData(std::string_view objectId, pdb::Id entity, IdSet const& databasePath)
{
    ResolveAttributeValues({objectId, objectId}, entity, Repeat::EachOccurrence);
    ResolveAssociativeObjects(objectId, databasePath);
}

// A value whose attribute key was never registered is skipped, whereas a reference in that
// position throws.
void ReferenceResolver::ResolveAttributeValues(PendingKey key, pdb::Id entity, Repeat repeat)
{
    std::vector<AttributeValueRecord>* const values = pendingAttributeValues_.Find(key);
    if (!values || entity == 0)
        return;

    for (AttributeValueRecord const& value : *values) {
        if (pdb::Id const* const attribute = FindIn(attributes_, value.attributeKey))
            table_->AddPropertyRow(entity, *attribute, value.valueId);
    }
    // The emptied list stays registered, so the next occurrence finds nothing left to write.
    if (repeat == Repeat::Once)
        values->clear();
}

void ReferenceResolver::ResolveAssociativeObjects(std::string_view objectId, IdSet const& databasePath)
{
    std::vector<AssociativeObjectRecord>* const objects = FindIn(associativeObjects_, objectId);
    if (!objects)
        return;

    // They may refer to one another, so all get their entities first.
    std::vector<pdb::Id> entities;
    entities.reserve(objects->size());
    for (AssociativeObjectRecord& object : *objects)
        entities.push_back(DescribeAssociativeObject(objectId, object, databasePath));

    // Created only after the loop above has added its scopes: the search indexes the tree once and
    // would miss later additions.
    ScopeSearch search(*current_);
    for (std::size_t i = 0; i < objects->size(); ++i) {
        AssociativeObjectRecord const& object = (*objects)[i];
        ResolveReferences({objectId, object.id}, entities[i], RepeatOf(object), search);
    }
}

// A global object has one entity for all occurrences, found by its id alone; a scoped one gets an
// entity for the path at hand.
pdb::Id ReferenceResolver::DescribeAssociativeObject(std::string_view ownerId,
                                                     AssociativeObjectRecord& object,
                                                     IdSet const& databasePath)
{
    pdb::Id const entity = object.IsGlobal()
                               ? table_->GetOrAddObject(Borrow(GlobalExternalId(object.id)), kNoViewable)
                               : AddScopedEntity(object.id, databasePath);
    if (!object.name.IsEmpty())
        table_->AddProperty(entity, nameAttributeId_, Borrow(object.name));
    // Clearing the stored name keeps a global object's second occurrence from adding the name
    // again.
    if (RepeatOf(object) == Repeat::Once)
        object.name.Clear();
    ResolveAttributeValues({ownerId, object.id}, entity, RepeatOf(object));
    return entity;
}

// The path is taken by value, so the appended id does not reach the caller's path.
pdb::Id ReferenceResolver::AddScopedEntity(UTF8String const& id, IdSet databasePath)
{
    databasePath.AddWithoutUniquenessCheck(StringUtil::ToBase64(id));
    pdb::Id entity = 0;
    if (!ExporterUtil::RegisterExternalId(databasePath, eventManager_, entity, table_))
        Fail("Fail to generate property db id for object " + id);

    // ownEntity is false so that ResolveChildReferences skips this scope;
    // ResolveAssociativeObjects writes its references itself.
    AddChildScope(*current_, {.id = id, .entity = entity, .ownEntity = false});
    return entity;
}

// A reference may name a sibling that comes later, so it waits until the parent has walked them all.
void ReferenceResolver::ResolveChildReferences()
{
    // One search serves all children, so the scopes below are indexed at most once. It starts at
    // the parent, which puts siblings within reach.
    ScopeSearch search(*current_);
    for (Scope const* child = current_->firstChild; child; child = child->nextSibling) {
        if (!child->ownEntity)
            continue;
        ResolveReferences({child->id, child->id}, child->entity, Repeat::EachOccurrence, search);
        // References registered for the instance go to the same entity as those of its component.
        if (!child->secondId.empty())
            ResolveReferences({child->secondId, child->secondId}, child->entity, Repeat::EachOccurrence,
                              search);
    }
}

// With one global and one scoped reference on a global object, two occurrences write the global
// one once and the scoped one twice.
void ReferenceResolver::ResolveReferences(PendingKey key, pdb::Id entity, Repeat repeat, ScopeSearch& search)
{
    std::vector<ReferenceRecord>* const references = pendingReferences_.Find(key);
    if (!references)
        return;

    for (ReferenceRecord const& reference : *references)
        WriteReference(entity, reference, search);
    // A scoped target differs from one occurrence to the next, also for a global object.
    if (repeat == Repeat::Once)
        std::erase_if(*references, IsGlobal);
}

void ReferenceResolver::WriteReference(pdb::Id entity, ReferenceRecord const& reference, ScopeSearch& search)
{
    pdb::Id const* const attribute = FindIn(attributes_, reference.attributeKey);
    if (!attribute)
        Fail("Cannot find an attribute definition.");

    if (IsGlobal(reference)) {
        pdb::Id const target = table_->FindObject(Borrow(GlobalExternalId(reference.targetId)), kNoViewable);
        table_->AddProperty(entity, *attribute, sdb::Value::Int64(target));
        return;
    }

    std::span<pdb::Id const> const targets = search.FindEntities(reference.targetId);
    if (targets.empty())
        Fail("Cannot find a referenced object " + reference.targetId);
    // An id that matches several scopes below the origin yields one property for each, so two
    // placements give two.
    for (pdb::Id const target : targets)
        table_->AddProperty(entity, *attribute, sdb::Value::Int64(target));
}

} // namespace QMX
