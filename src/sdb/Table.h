#pragma once

#include "sdb/Row.h"
#include "sdb/TableDef.h"
#include "sdb/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <utility>

namespace sdb {

/// The rows of one SQL table. A filter is an SQL condition that runs as it stands, so it must never come
/// from outside input; null or empty means all rows. Operations by key throw `TableDefException` for a
/// table without a primary key.
///
/// A table serves one select at a time: each select ends the one before, and `Next` steps it. The texts of
/// a row that was read are borrowed, and valid until the next step or the end of the select.
///
/// Once its database has lost writes (`Database::HasLostWrites`), every write answers failure at once and
/// without a word: the failure that lost them has been told already.
class Table {
public:
    virtual ~Table() = default;
    Table(Table const&) = delete;
    Table& operator=(Table const&) = delete;

    /// With `nullKey` the database chooses the key. `newKey` may be null. The row may have another
    /// definition: its columns are then matched by name, and those it lacks are NULL.
    virtual bool Insert(Row const& row, std::int64_t* newKey, bool nullKey) = 0;

    /// Told of a row that `Append` answered a key for and that could then not be stored; the row has that
    /// key. It is called while the database writes, so it must not use the database. It is called no more
    /// once this table is destroyed.
    using LostRowReport = std::function<void(Row const& row)>;

    /// Inserts under a key that the database chooses, and answers it, or 0. For many rows that no constraint
    /// can refuse: inside a transaction they may be written later and together, though before anything reads
    /// them. A failure by then shows as a lost write, fails the commit, and goes to the report of
    /// `ReportLostRowsTo`, one call for each lost row whose key was answered. The row whose own `Append`
    /// sets off a write that fails is answered 0 and not reported.
    virtual std::int64_t Append(Row const& row);
    void ReportLostRowsTo(LostRowReport report) { lostRowReport_ = std::move(report); }

    /// These write the fields that are not Unset. The first answers the rows changed, or -1.
    virtual std::int64_t Update(Row const& row, char const* filter) = 0;
    virtual bool Update(Row const& row, std::int64_t key) = 0;

    /// Answers the rows deleted.
    virtual std::int64_t Delete(char const* filter) = 0;
    virtual bool Delete(std::int64_t key) = 0;

    virtual void Select(char const* filter, char const* orderColumn, bool ascending) = 0;
    virtual Row* SelectByKey(std::int64_t key) = 0;
    virtual void SelectAll() = 0;
    virtual void SelectWhereEquals(char const* column, Value const& value) = 0;
    virtual void EndSelect() = 0;

    /// Brackets around many writes, for a driver that gains from knowing.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}

    virtual bool IsEmpty(char const* filter) { return Count(filter, false) == 0; }

    /// Without a filter and not `exact`, the largest row id stands in for the count. -1 on failure.
    virtual std::int64_t Count(char const* filter, bool exact) = 0;

    /// Both are Null when the column is unknown or holds only NULL.
    virtual void GetRange(Value& min, Value& max, char const* column, char const* filter);
    virtual void GetDistinctValues(std::set<Value>& values, char const* column, bool includeNulls,
                                   char const* filter);

    /// Null, which ends the select, after the last row and on failure.
    virtual Row* Next() = 0;
    virtual Row* CurrentRow() = 0;

    /// These choose the columns that later selects read; none means all.
    virtual void SetColumnMask(std::span<bool const> mask);
    virtual void SetColumns(std::span<int const> positions) = 0;

    /// Unset when there is no current row, or the column is not selected.
    virtual void ReadField(Value& value, int position) = 0;

    virtual bool HasActiveSelect() const = 0;

    /// Whether the latest select could not start or broke off, so that `Next` missed rows.
    virtual bool SelectFailed() const = 0;

    /// Throws `TableException` for a table without a definition.
    TableDef const& Def() const;

protected:
    /// Copies the definition, so that the table outlives a reloading of its database's schema.
    explicit Table(TableDef const* def);

    /// Empty when nobody asked.
    LostRowReport const& LostRowReporter() const { return lostRowReport_; }

private:
    template <typename Visit>
    void ForEachValue(char const* column, char const* filter, Visit visit);

    std::optional<TableDef> def_;
    LostRowReport lostRowReport_;
};

} // namespace sdb
