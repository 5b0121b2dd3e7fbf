#pragma once

#include "pdb/AttributeDef.h"
#include "pdb/Id.h"
#include "pdb/Layout.h"
#include "sdb/Database.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace pdb {

/// The open SQL tables of one property table, row by row, without any cache. Ids are 0 for none or failure.
class Storage {
public:
    /// Null when the database lacks one of the tables.
    static std::unique_ptr<Storage> Open(sdb::Database& database, std::string const& name);
    ~Storage();

    std::string const& Name() const { return name_; }
    std::int32_t Version() const { return version_; }
    sdb::Database& Database() const { return database_; }
    sdb::Table& Table(SqlTable table) const { return *tables_[static_cast<std::size_t>(table)]; }
    bool HasViewables() const;

    void ForEachAttribute(std::function<void(Id, AttributeDef const&)> const& visit);
    Id FindObject(sdb::Value const& externalId, Id viewableValueId);
    Id FindValue(sdb::Value const& value);
    Id FindValueIdOf(Id entity, Id attribute);

    /// False when there is no such value.
    bool ReadValue(Id valueId, sdb::Value& value);

    Id InsertAttribute(AttributeDef const& def);
    Id InsertObject(sdb::Value const& externalId, Id viewableValueId);
    Id InsertValue(sdb::Value const& value);
    Id InsertProperty(Id entity, Id attribute, Id valueId);

private:
    Storage(sdb::Database& database, std::string name);

    /// Takes the fields after the id, in order. An older table gets those that it has columns for.
    template <typename... Fields>
    sdb::Row const& NewRow(SqlTable table, Fields&&... fields);
    template <typename... Fields>
    Id Insert(SqlTable table, Fields&&... fields);

    sdb::Database& database_;
    std::string name_;
    std::int32_t version_;
    std::array<std::unique_ptr<sdb::Table>, kSqlTables.size()> tables_;
    std::array<sdb::Row, kSqlTables.size()> newRows_; ///< Kept so that an insert allocates no row.
};

/// Ends the table's select when its reader leaves early, so that no lock on the file stays behind.
class SelectScope {
public:
    explicit SelectScope(sdb::Table& table) : table_(table) {}
    ~SelectScope() { table_.EndSelect(); }
    SelectScope(SelectScope const&) = delete;
    SelectScope& operator=(SelectScope const&) = delete;

private:
    sdb::Table& table_;
};

/// The row's field; Null when its table is too old to have the column.
inline sdb::Value const& FieldOf(sdb::Row const& row, Column const& column)
{
    static sdb::Value const null;
    return column.position < row.FieldCount() ? row.Field(column.position) : null;
}

} // namespace pdb
