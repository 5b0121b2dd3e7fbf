// How a PropertyTable is filled and read. Its export has a file of its own.

#include "pdb/PropertyTable.h"

#include "pdb/AttributeCache.h"
#include "pdb/ExternalReferenceMap.h"
#include "pdb/FailureLines.h"
#include "pdb/PropertyDatabase.h"
#include "pdb/Storage.h"
#include "pdb/ValueMemo.h"
#include "sdb/Exceptions.h"

#include <cstdio>

namespace pdb {

using sdb::Value;

namespace {

char const* Printable(char const* text)
{
    return text != nullptr ? text : "(null)";
}

/// A property row is answered its id at once, and may reach the file only later, with others: a row of a
/// batch that fails is told of here.
void ReportLostProperty(FailureLines& failures, sdb::Row const& row)
{
    ColumnPlaces const places(row.Def(), SqlTable::Properties);
    failures.PropertyNotAdded(places.Of(row, column::kEntityId).AsInt64(),
                              places.Of(row, column::kAttributeId).AsInt64(),
                              places.Of(row, column::kValueId).AsInt64());
}

} // namespace

struct PropertyTable::Caches {
    AttributeCache attributes;
    ValueMemo values;
};

PropertyTable::PropertyTable()
    : failures_(std::make_unique<FailureLines>()), caches_(std::make_unique<Caches>())
{}

PropertyTable::~PropertyTable() = default;

bool PropertyTable::Open(PropertyDatabase* database, char const* name, bool addBuiltins)
{
    if (database == nullptr || name == nullptr)
        return false;

    caches_ = std::make_unique<Caches>();
    storage_ = database->Database() != nullptr ? Storage::Open(*database->Database(), name) : nullptr;
    if (!storage_) {
        std::fprintf(stderr, "Could not find underlying tables for property table: %s\n", name);
        return false;
    }

    storage_->Table(SqlTable::Properties).ReportLostRowsTo([failures = failures_.get()](sdb::Row const& row) {
        ReportLostProperty(*failures, row);
    });
    storage_->ForEachAttribute([this](Id id, AttributeDef const& def) { caches_->attributes.Add(id, def); });
    if (addBuiltins) {
        for (AttributeDef const& def : kBuiltInAttributeDefs)
            GetOrAddAttribute(def);
    }
    return true;
}

Id PropertyTable::FindAttribute(AttributeDef const& def) const
{
    return caches_->attributes.Find(def);
}

Id PropertyTable::AddAttribute(AttributeDef const& def)
{
    if (!IsOpen())
        return 0;

    Id const id = def.name != nullptr ? storage_->InsertAttribute(def) : 0;
    if (id != 0)
        caches_->attributes.Add(id, def);
    else
        failures_->AttributeNotAdded(def.name);
    return id;
}

Id PropertyTable::GetOrAddAttribute(AttributeDef const& def)
{
    Id const found = FindAttribute(def);
    return found != 0 ? found : AddAttribute(def);
}

Id PropertyTable::FindObject(Value const& externalId, Id viewableValueId)
{
    return MayFind() ? storage_->FindObject(externalId, viewableValueId) : 0;
}

Id PropertyTable::AddObject(Value const& externalId, Id viewableValueId)
{
    if (!IsOpen())
        return 0;

    Id const entity = storage_->InsertObject(externalId, viewableValueId);
    if (entity == 0)
        failures_->ObjectNotAdded(externalId.AsText());
    else if (viewableValueId != 0)
        AddPropertyRow(entity, FindAttribute(ViewableInAttributeDef), viewableValueId);
    return entity;
}

Id PropertyTable::GetOrAddObject(Value const& externalId, Id viewableValueId)
{
    Id const found = FindObject(externalId, viewableValueId);
    return found != 0 ? found : AddObject(externalId, viewableValueId);
}

Id PropertyTable::FindObjectWithViewable(Value const& externalId, Value const& viewableId)
{
    if (viewableId.IsNull())
        return FindObject(externalId, 0);
    Id const viewableValueId = FindValue(viewableId);
    return viewableValueId != 0 ? FindObject(externalId, viewableValueId) : 0;
}

Id PropertyTable::AddObjectWithViewable(Value const& externalId, Value const& viewableId)
{
    bool const hasViewable = IsOpen() && storage_->HasViewables() && !viewableId.IsNull();
    return AddObject(externalId, hasViewable ? GetOrAddValue(viewableId) : 0);
}

Id PropertyTable::GetOrAddObjectWithViewable(Value const& externalId, Value const& viewableId)
{
    Id const found = FindObjectWithViewable(externalId, viewableId);
    return found != 0 ? found : AddObjectWithViewable(externalId, viewableId);
}

Id PropertyTable::FindValue(Value const& value)
{
    if (!MayFind())
        return 0;
    if (Id const remembered = caches_->values.Find(value); remembered != 0)
        return remembered;

    // Only a value that comes a second time is remembered, so those of a single object cost no memory.
    Id const found = storage_->FindValue(value);
    if (found != 0)
        caches_->values.Remember(value, found);
    return found;
}

Id PropertyTable::AddValue(Value const& value)
{
    if (!IsOpen())
        return 0;

    Id const id = storage_->InsertValue(value);
    if (id == 0)
        failures_->ValueNotAdded(value.AsText());
    return id;
}

Id PropertyTable::GetOrAddValue(Value const& value)
{
    Id const found = FindValue(value);
    return found != 0 ? found : AddValue(value);
}

Id PropertyTable::AddPropertyRow(Id entity, Id attribute, Id valueId)
{
    if (!IsOpen())
        return 0;

    Id const id = storage_->InsertProperty(entity, attribute, valueId);
    if (id == 0)
        failures_->PropertyNotAdded(entity, attribute, valueId);
    return id;
}

Id PropertyTable::AddProperty(Id entity, Id attribute, Value const& value)
{
    if (!IsDbKeyAttribute(attribute, kOwnVersion))
        return AddPropertyRow(entity, attribute, GetOrAddValue(value));

    if (value.Kind() != sdb::ValueType::Int64)
        std::fprintf(stderr, "DbKey value expected to be integer but wasn't. %s", Printable(value.AsText()));
    return AddPropertyRow(entity, attribute, value.AsInt64());
}

void PropertyTable::AddDocumentProperties(Id entity, char const* schemaName, char const* schemaVersion)
{
    AddProperty(entity, FindAttribute(SchemaNameAttributeDef), Value::BorrowedString(schemaName));
    AddProperty(entity, FindAttribute(SchemaVersionAttributeDef), Value::BorrowedString(schemaVersion));
    AddProperty(entity, FindAttribute(DocumentFlagAttributeDef), Value::Bool(true));
}

bool PropertyTable::IsDbKeyAttribute(Id attribute, std::int32_t version) const
{
    if (!IsOpen() || (version < 0 ? storage_->Version() : version) < kVersion2)
        return false;
    OwnedAttributeDef const* const def = caches_->attributes.Definition(attribute);
    return def != nullptr &&
           (HasFlag(def->flags, AttributeFlags::DbKey) || def->data_type == AttributeDataType::DbKey);
}

Value const* PropertyTable::ResolveValue(Id attribute, Id valueId)
{
    if (IsDbKeyAttribute(attribute, kOwnVersion)) {
        scratch_.SetInt64(valueId);
        return &scratch_;
    }
    return IsOpen() && storage_->ReadValue(valueId, scratch_) ? &scratch_ : nullptr;
}

Value const* PropertyTable::GetPropertyValue(Id entity, Id attribute)
{
    Id const valueId = IsOpen() ? storage_->FindValueIdOf(entity, attribute) : 0;
    return valueId != 0 ? ResolveValue(attribute, valueId) : nullptr;
}

void PropertyTable::SetExternalReferenceMap(ExternalReferenceMap const& map)
{
    externalReferences_ = std::make_unique<ExternalReferenceMap>(map);
}

Id PropertyTable::AddExternalReference(Id entity, char const* url)
{
    char const* const stored = externalReferences_ ? externalReferences_->Lookup(url) : url;
    return AddProperty(entity, FindAttribute(ExternalRefAttributeDef), Value::BorrowedString(stored));
}

bool PropertyTable::MayFind() const
{
    return IsOpen() && !storage_->Database().HasLostWrites();
}

Storage& PropertyTable::SqlTables()
{
    if (!IsOpen())
        throw sdb::TableException("Property table is not open");
    return *storage_;
}

} // namespace pdb
