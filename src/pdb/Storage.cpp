#include "pdb/Storage.h"

#include <utility>

namespace pdb {

using sdb::Value;

namespace {

/// The same value, without a copy of its bytes.
Value Borrow(Value const& value)
{
    if (value.Kind() == sdb::ValueType::String)
        return Value::BorrowedString(value.AsText());
    if (value.Kind() == sdb::ValueType::Blob)
        return Value::BorrowedBlob(value.AsBlob().data(), static_cast<std::int32_t>(value.AsBlob().size()));
    return value;
}

AttributeDef AttributeOf(sdb::Row const& row)
{
    auto const text = [&](Column const& of) { return FieldOf(row, of).AsText(); };
    auto const integer = [&](Column const& of) {
        return static_cast<std::int32_t>(FieldOf(row, of).AsInt64());
    };
    return {.name = text(column::kName),
            .category = text(column::kCategory),
            .data_type = static_cast<AttributeDataType>(integer(column::kDataType)),
            .data_type_context = text(column::kDataTypeContext),
            .description = text(column::kDescription),
            .display_name = text(column::kDisplayName),
            .flags = static_cast<AttributeFlags>(integer(column::kFlags)),
            .display_precision = integer(column::kDisplayPrecision),
            .brask_parameter = text(column::kBraskParameter)};
}

/// Ends the table's select, and answers the column of its first row; 0 without one.
Id TakeFirst(sdb::Table& table, Column const& of)
{
    sdb::Row const* const row = table.Next();
    Id const id = row != nullptr ? FieldOf(*row, of).AsInt64() : 0;
    table.EndSelect();
    return id;
}

} // namespace

std::unique_ptr<Storage> Storage::Open(sdb::Database& database, std::string const& name)
{
    for (SqlTable const table : kSqlTables) {
        if (database.FindPrototype(SqlTableName(name, table).c_str()) == nullptr)
            return nullptr;
    }
    return std::unique_ptr<Storage>(new Storage(database, name));
}

Storage::Storage(sdb::Database& database, std::string name)
    : database_(database), name_(std::move(name)), version_(database.LoadedSchema()->UserVersion())
{
    for (std::size_t i = 0; i < kSqlTables.size(); ++i) {
        tables_[i] = database.OpenTable(database.FindPrototype(SqlTableName(name_, kSqlTables[i]).c_str()));
        newRows_[i].Initialize(&tables_[i]->Def());
    }
}

Storage::~Storage()
{
    for (std::unique_ptr<sdb::Table>& table : tables_)
        database_.CloseTable(std::move(table));
}

bool Storage::HasViewables() const
{
    return column::kViewableId.position < Table(SqlTable::Objects).Def().ColumnCount();
}

void Storage::ForEachAttribute(std::function<void(Id, AttributeDef const&)> const& visit)
{
    sdb::Table& attributes = Table(SqlTable::Attributes);
    attributes.SelectAll();
    while (sdb::Row const* const row = attributes.Next())
        visit(row->Key(), AttributeOf(*row));
}

Id Storage::FindObject(Value const& externalId, Id viewableValueId)
{
    sdb::Table& objects = Table(SqlTable::Objects);
    objects.SelectWhereEquals(column::kExternalId.name, externalId);

    Id found = 0;
    while (sdb::Row const* const row = objects.Next()) {
        if (!HasViewables()) {
            found = row->Key();
        } else if (FieldOf(*row, column::kViewableId).AsInt64() == viewableValueId) {
            found = row->Key();
            objects.EndSelect();
        }
    }
    return found;
}

Id Storage::FindValue(Value const& value)
{
    sdb::Table& values = Table(SqlTable::Values);
    values.SelectWhereEquals(column::kValue.name, value);
    return TakeFirst(values, column::kId);
}

Id Storage::FindValueIdOf(Id entity, Id attribute)
{
    std::string const filter =
        "entity_id=" + std::to_string(entity) + " AND attribute_id=" + std::to_string(attribute);
    sdb::Table& properties = Table(SqlTable::Properties);
    properties.Select(filter.c_str(), nullptr, true);
    return TakeFirst(properties, column::kValueId);
}

bool Storage::ReadValue(Id valueId, Value& value)
{
    sdb::Table& values = Table(SqlTable::Values);
    sdb::Row const* const row = values.SelectByKey(valueId);
    if (row != nullptr)
        value = FieldOf(*row, column::kValue);
    values.EndSelect();
    return row != nullptr;
}

template <typename... Fields>
sdb::Row const& Storage::NewRow(SqlTable table, Fields&&... fields)
{
    sdb::Row& row = newRows_[static_cast<std::size_t>(table)];
    int position = column::kId.position;
    auto const setNext = [&](Value&& field) {
        if (++position < row.FieldCount())
            row.FieldAsIs(position) = std::move(field);
    };
    (setNext(std::forward<Fields>(fields)), ...);
    return row;
}

template <typename... Fields>
Id Storage::Insert(SqlTable table, Fields&&... fields)
{
    Id id = 0;
    return Table(table).Insert(NewRow(table, std::forward<Fields>(fields)...), &id, true) ? id : 0;
}

Id Storage::InsertAttribute(AttributeDef const& def)
{
    auto const text = Value::BorrowedString;
    auto const integer = [](auto code) { return Value::Int64(static_cast<std::int32_t>(code)); };
    return Insert(SqlTable::Attributes, text(def.name), text(def.category), integer(def.data_type),
                  text(def.data_type_context), text(def.description), text(def.display_name),
                  integer(def.flags), integer(def.display_precision), text(def.brask_parameter));
}

Id Storage::InsertObject(Value const& externalId, Id viewableValueId)
{
    return Insert(SqlTable::Objects, Borrow(externalId),
                  viewableValueId != 0 ? Value::Int64(viewableValueId) : Value());
}

Id Storage::InsertValue(Value const& value)
{
    return Insert(SqlTable::Values, Borrow(value));
}

Id Storage::InsertProperty(Id entity, Id attribute, Id valueId)
{
    return Table(SqlTable::Properties)
        .Append(NewRow(SqlTable::Properties, Value::Int64(entity), Value::Int64(attribute),
                       Value::Int64(valueId)));
}

} // namespace pdb
