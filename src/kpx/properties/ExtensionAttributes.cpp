/*
 * Reads the attribute data attached to files and objects and hands it to the resolver in a form
 * that refers to the property table. Definitions from a file tie a key to a table attribute.
 * Values from an object are added to the table at once, but are filed with the key of their
 * attribute, not its id, so that the resolver can match the two. Values and references are filed
 * under a pair of owner and object id, and each owner's associative objects under the owner's id.
 */
#include "kpx/properties/ExtensionAttributes.h"

#include "kpx/properties/ReferenceResolver.h"
#include "pdb/PropertyTable.h"
#include "toolkit/Units.h"

namespace QMX {

using namespace KPXConsumerExtensionData;

namespace {

/// The source is an object's own extension data, or an associative object.
template <class Source>
void RegisterReferences(ReferenceResolver& resolver, PendingKey key, Source const& source)
{
    if (source.ReferenceCount() == 0)
        return;

    std::vector<ReferenceRecord> list;
    // The first entry that can't be read ends the list; those before it are still registered.
    for (std::size_t i = 0; i < source.ReferenceCount() && source.ReferenceAt(i); ++i)
        list.push_back(*source.ReferenceAt(i));
    resolver.RegisterPendingReferences(key, std::move(list));
}

pdb::Id GetOrAddAttribute(pdb::PropertyTable& table, AttributeDef const& definition)
{
    // A context given by the definition wins over the unit's name. It is kept in a local because
    // the call below gets a pointer into its text, which must stay valid until the call returns.
    UTF8String const context = definition.dataTypeContext.IsEmpty()
                                   ? ExporterUtil::UnitDisplayName(definition.unit)
                                   : definition.dataTypeContext;
    // The data type and the flags are carried over by number, so the enums on both sides must keep
    // the same numbering.
    return table.GetOrAddAttribute({.name = definition.name.CStr(),
                                    .category = definition.category.CStr(),
                                    .data_type = static_cast<pdb::AttributeDataType>(definition.dataType),
                                    .data_type_context = context.CStr(),
                                    .description = definition.description.CStr(),
                                    .display_name = definition.displayName.CStr(),
                                    .flags = static_cast<pdb::AttributeFlags>(definition.flags)});
}

} // namespace

sdb::Value AttributeValueToValue(AttributeValue const& value)
{
    switch (value.kind) {
    case AttributeTypeEnum::Boolean: return sdb::Value::Bool(value.boolean);
    case AttributeTypeEnum::Integer: return sdb::Value::Int64(value.integer);
    case AttributeTypeEnum::Double: return sdb::Value::Double(value.real);
    // A database key becomes a plain 64-bit integer, so the stored value alone doesn't tell it
    // from an Integer.
    case AttributeTypeEnum::DbKey: return sdb::Value::Int64(value.dbKey);
    // Any kind not listed above is stored as its text.
    default: return sdb::Value::String(value.text.CStr());
    }
}

void ExtensionAttributes::ProcessExtensionData(IObject const& object)
{
    if (!table_)
        return;

    // An object's own data has the object's id in both places, which keeps it apart from that of
    // its associative objects: object "W" files under W and W, its associative object "P" under W
    // and P.
    PendingKey const own{object.Id(), object.Id()};
    if (auto const data = ReadExtensionData<AttributeValueExtensionData>(object))
        RegisterAttributeValues(own, *data, OnUnreadable::Skip);
    if (auto const data = ReadExtensionData<ExtendedAssociativeObjectsExtensionData>(object))
        RegisterAssociativeObjects(object.Id(), *data);
    if (auto const data = ReadExtensionData<ExtendedAssociativeReferencesExtensionData>(object))
        RegisterReferences(resolver_, own, *data);
}

void ExtensionAttributes::ProcessAttributeDefinitions(IObject const& file)
{
    auto const data = ReadExtensionData<AttributeDefExtensionData>(file);
    if (!table_ || !data)
        return;

    for (std::size_t i = 0; i < data->AttributeDefCount(); ++i) {
        // The resolver learns the table's id for the key, which is how values that carry only the
        // key find their attribute. A definition that can't be read is skipped and the rest still
        // count.
        if (AttributeDef const* const definition = data->AttributeDefAt(i))
            resolver_.RegisterAttribute(definition->key, GetOrAddAttribute(*table_, *definition));
    }
}

template <class Source>
void ExtensionAttributes::RegisterAttributeValues(PendingKey key, Source const& source,
                                                  OnUnreadable onUnreadable)
{
    if (source.AttributeValueCount() == 0)
        return;

    std::vector<AttributeValueRecord> list;
    for (std::size_t i = 0; i < source.AttributeValueCount(); ++i) {
        // For the entries A, unreadable, B, Skip keeps A and B while Stop keeps only A. An
        // object's own values use Skip, those of an associative object use Stop.
        if (AttributeValue const* const value = source.AttributeValueAt(i))
            WriteAttributeValue(*value, list);
        else if (onUnreadable == OnUnreadable::Stop)
            break;
    }
    resolver_.RegisterPendingAttributeValues(key, std::move(list));
}

void ExtensionAttributes::WriteAttributeValue(AttributeValue const& value,
                                              std::vector<AttributeValueRecord>& list)
{
    // Uses the table without a test. ProcessExtensionData returns early when there is none, so any
    // new caller must check it as well.
    list.push_back({value.key, table_->GetOrAddValue(AttributeValueToValue(value))});
}

void ExtensionAttributes::RegisterAssociativeObjects(UTF8String const& ownerId,
                                                     ExtendedAssociativeObjectsExtensionData const& data)
{
    std::vector<AssociativeObjectRecord> list;
    // An entry that can't be read ends the loop, but one with an empty id is only passed over,
    // since the result of the call is not used.
    for (std::size_t i = 0; i < data.ObjectsCount() && data.ObjectAt(i); ++i)
        ProcessExtendedAssociativeObject(*data.ObjectAt(i), list, ownerId);
    // Registered even if the list is empty, unlike values and references, which are left out when
    // their count is 0.
    resolver_.RegisterAssociativeObjects(ownerId, std::move(list));
}

bool ExtensionAttributes::ProcessExtendedAssociativeObject(ExtendedAssociativeObject const& object,
                                                           std::vector<AssociativeObjectRecord>& list,
                                                           std::string_view ownerId)
{
    // Without an id there is no second half for the key, so neither the object nor its values and
    // references are kept.
    if (object.Id().IsEmpty())
        return false;

    list.emplace_back(object);
    RegisterReferences(resolver_, {ownerId, object.Id()}, object);
    RegisterAttributeValues({ownerId, object.Id()}, object, OnUnreadable::Stop);
    return true;
}

} // namespace QMX
