/*
 * Gives row-level access to the SQL tables of one property table. Open checks that the tables
 * exist, and the constructor then opens them, looks up their columns by name and prepares one
 * insert row per table. Lookups run a select on the table's single shared handle. Inserts fill the
 * shared row through StartRow and pass it on. Because handle and row are shared, work on a table
 * has to finish before the next call on the same table begins.
 */
#include "pdb/Storage.h"

#include <utility>

namespace pdb {

using sdb::Value;

namespace {

/// The same value, without a copy of its bytes.
Value Borrow(Value const& value)
{
    // A string or blob result points into the bytes of `value`, so `value` must stay alive and
    // unchanged until the insert is done.
    if (value.Kind() == sdb::ValueType::String)
        return Value::BorrowedString(value.AsText());
    if (value.Kind() == sdb::ValueType::Blob)
        return Value::BorrowedBlob(value.AsBlob().data(), static_cast<std::int32_t>(value.AsBlob().size()));
    return value;
}

AttributeDef AttributeOf(sdb::Row const& row, ColumnPlaces const& places)
{
    // Both helpers read through `places.Of`, so a column that the file's table lacks arrives as a
    // Null value and not as a field of some other column.
    auto const text = [&](Column const& of) { return places.Of(row, of).AsText(); };
    auto const integer = [&](Column const& of) {
        return static_cast<std::int32_t>(places.Of(row, of).AsInt64());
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
Id TakeFirst(sdb::Table& table, ColumnPlaces const& places, Column const& of)
{
    sdb::Row const* const row = table.Next();
    // The row belongs to the running select, so the id is copied out before EndSelect.
    Id const id = row != nullptr ? places.Of(*row, of).AsInt64() : 0;
    table.EndSelect();
    return id;
}

} // namespace

ColumnPlaces::ColumnPlaces(sdb::TableDef const& def, SqlTable table) : ColumnPlaces()
{
    // The id column is set apart from the loop, which covers only the columns after it. Slots that
    // this table does not use keep the kNoPosition that the delegated constructor filled in.
    places_[static_cast<std::size_t>(column::kId.position)] = def.FindColumn(column::kId.name);
    for (Column const& next : ColumnsAfterId(table))
        places_[static_cast<std::size_t>(next.position)] = def.FindColumn(next.name);
}

std::unique_ptr<Storage> Storage::Open(sdb::Database& database, std::string const& name)
{
    // All tables are checked before anything is opened, because the constructor dereferences each
    // opened table without a test.
    for (SqlTable const table : kSqlTables) {
        if (database.FindPrototype(SqlTableName(name, table).c_str()) == nullptr)
            return nullptr;
    }
    return std::unique_ptr<Storage>(new Storage(database, name));
}

Storage::Storage(sdb::Database& database, std::string name)
    : database_(database), name_(std::move(name)), version_(database.LoadedSchema()->UserVersion())
{
    // The index `i` ties the three arrays together, while Table, Places and StartRow index them by
    // the enum's value. So kSqlTables must list the tables in the order of their enum values.
    for (std::size_t i = 0; i < kSqlTables.size(); ++i) {
        tables_[i] = database.OpenTable(database.FindPrototype(SqlTableName(name_, kSqlTables[i]).c_str()));
        places_[i] = ColumnPlaces(tables_[i]->Def(), kSqlTables[i]);
        newRows_[i].Initialize(&tables_[i]->Def());
    }
}

Storage::~Storage()
{
    // The tables go back to the database that opened them, so the database has to outlive this
    // object.
    for (std::unique_ptr<sdb::Table>& table : tables_)
        database_.CloseTable(std::move(table));
}

bool Storage::HasViewables() const
{
    // This asks whether the file's table has the column at all, not whether some object uses it.
    return Places(SqlTable::Objects).Has(column::kViewableId);
}

void Storage::ForEachAttribute(std::function<void(Id, AttributeDef const&)> const& visit)
{
    sdb::Table& attributes = Table(SqlTable::Attributes);
    attributes.SelectAll();
    // The select is still open while `visit` runs, so the callback must not start another select
    // on the attributes table.
    while (sdb::Row const* const row = attributes.Next())
        visit(row->Key(), AttributeOf(*row, Places(SqlTable::Attributes)));
}

Id Storage::FindObject(Value const& externalId, Id viewableValueId)
{
    sdb::Table& objects = Table(SqlTable::Objects);
    objects.SelectWhereEquals(column::kExternalId.name, externalId);

    Id found = 0;
    while (sdb::Row const* const row = objects.Next()) {
        // Without the viewable column the external id alone decides. The loop then runs to the
        // end, and the last match wins.
        if (!HasViewables()) {
            found = row->Key();
        } else if (Places(SqlTable::Objects).Of(*row, column::kViewableId).AsInt64() == viewableValueId) {
            found = row->Key();
            // The loop asks for one more row after this, and leaves because an ended select has
            // none.
            objects.EndSelect();
        }
    }
    return found;
}

Id Storage::FindValue(Value const& value)
{
    sdb::Table& values = Table(SqlTable::Values);
    // The database decides what is equal here, whereas ValueMemo compares exact kind and bits.
    values.SelectWhereEquals(column::kValue.name, value);
    return TakeFirst(values, Places(SqlTable::Values), column::kId);
}

Id Storage::FindValueIdOf(Id entity, Id attribute)
{
    // Entity 12 and attribute 7 give "entity_id=12 AND attribute_id=7". The column names are
    // written out, so they must follow any change of the names in the layout.
    std::string const filter =
        "entity_id=" + std::to_string(entity) + " AND attribute_id=" + std::to_string(attribute);
    sdb::Table& properties = Table(SqlTable::Properties);
    properties.Select(filter.c_str(), nullptr, true);
    // If the entity has several values for the attribute, only the first row's counts.
    return TakeFirst(properties, Places(SqlTable::Properties), column::kValueId);
}

bool Storage::ReadValue(Id valueId, Value& value)
{
    sdb::Table& values = Table(SqlTable::Values);
    sdb::Row const* const row = values.SelectByKey(valueId);
    // Without a row, `value` keeps what it held. The field is taken before the select ends;
    // afterwards `row` is only compared with null.
    if (row != nullptr)
        value = Places(SqlTable::Values).Of(*row, column::kValue);
    values.EndSelect();
    return row != nullptr;
}

NewRow Storage::StartRow(SqlTable table)
{
    // The shared row is not cleared, so an insert has to set each column it cares about, Null
    // included. A column left out would go in with the previous insert's value.
    auto const at = static_cast<std::size_t>(table);
    return {newRows_[at], places_[at]};
}

Id Storage::Insert(SqlTable table, NewRow const& row)
{
    Id id = 0;
    // The id counts only if the insert succeeded; otherwise the answer is 0.
    return Table(table).Insert(row.Row(), &id, true) ? id : 0;
}

Id Storage::InsertAttribute(AttributeDef const& def)
{
    // The row borrows the texts of `def`, which therefore must not change before Insert returns.
    auto const text = Value::BorrowedString;
    // Enums and the precision pass through 32 bits, the width that AttributeOf reads back.
    auto const integer = [](auto code) { return Value::Int64(static_cast<std::int32_t>(code)); };
    NewRow row = StartRow(SqlTable::Attributes);
    row.Set(column::kName, text(def.name))
        .Set(column::kCategory, text(def.category))
        .Set(column::kDataType, integer(def.data_type))
        .Set(column::kDataTypeContext, text(def.data_type_context))
        .Set(column::kDescription, text(def.description))
        .Set(column::kDisplayName, text(def.display_name))
        .Set(column::kFlags, integer(def.flags))
        .Set(column::kDisplayPrecision, integer(def.display_precision))
        .Set(column::kBraskParameter, text(def.brask_parameter));
    return Insert(SqlTable::Attributes, row);
}

Id Storage::InsertObject(Value const& externalId, Id viewableValueId)
{
    NewRow row = StartRow(SqlTable::Objects);
    row.Set(column::kExternalId, Borrow(externalId))
        .Set(column::kViewableId, viewableValueId != 0 ? Value::Int64(viewableValueId) : Value());
    return Insert(SqlTable::Objects, row);
}

Id Storage::InsertValue(Value const& value)
{
    NewRow row = StartRow(SqlTable::Values);
    row.Set(column::kValue, Borrow(value));
    return Insert(SqlTable::Values, row);
}

Id Storage::InsertProperty(Id entity, Id attribute, Id valueId)
{
    NewRow row = StartRow(SqlTable::Properties);
    row.Set(column::kEntityId, Value::Int64(entity))
        .Set(column::kAttributeId, Value::Int64(attribute))
        .Set(column::kValueId, Value::Int64(valueId));
    return Table(SqlTable::Properties).Append(row.Row());
}

} // namespace pdb
