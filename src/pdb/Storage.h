#pragma once

#include "pdb/AttributeDef.h"
#include "pdb/Id.h"
#include "pdb/Layout.h"
#include "sdb/Database.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace pdb {

/// Where the columns of one table stand in the file, found by their names.
class ColumnPlaces {
public:
    ColumnPlaces() { places_.fill(sdb::kNoPosition); }
    ColumnPlaces(sdb::TableDef const& def, SqlTable table);

    /// `kNoPosition` when the file's table lacks the column. The column must be one of the table's.
    int PlaceOf(Column const& column) const { return places_[static_cast<std::size_t>(column.position)]; }
    bool Has(Column const& column) const { return PlaceOf(column) != sdb::kNoPosition; }

    /// The row's field; Null when the file's table lacks the column.
    sdb::Value const& Of(sdb::Row const& row, Column const& column) const
    {
        static sdb::Value const null;
        int const place = PlaceOf(column);
        return place != sdb::kNoPosition ? row.Field(place) : null;
    }

private:
    std::array<int, kMostColumns> places_;
};

/// A row for an insert, filled column by column. A field whose column the file's table lacks is left out.
class NewRow {
public:
    NewRow(sdb::Row& row, ColumnPlaces const& places) : row_(row), places_(places) {}

    NewRow& Set(Column const& column, sdb::Value&& value)
    {
        if (int const place = places_.PlaceOf(column); place != sdb::kNoPosition)
            row_.FieldAsIs(place) = std::move(value);
        return *this;
    }

    sdb::Row const& Row() const { return row_; }

private:
    sdb::Row& row_;
    ColumnPlaces const& places_;
};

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
    ColumnPlaces const& Places(SqlTable table) const { return places_[static_cast<std::size_t>(table)]; }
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

    /// The table's row for inserts, with the fields of the last one.
    NewRow StartRow(SqlTable table);
    Id Insert(SqlTable table, NewRow const& row);

    sdb::Database& database_;
    std::string name_;
    std::int32_t version_;
    std::array<std::unique_ptr<sdb::Table>, kSqlTables.size()> tables_;
    std::array<ColumnPlaces, kSqlTables.size()> places_;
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

} // namespace pdb
