#pragma once

#include "sdb/Row.h"
#include "sdb/Statement.h"
#include "sdb/Table.h"
#include "sdb/TableDef.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sdb {

class DatabaseSQLite;

/// Rows on their way into one table. They are inserted many to a statement, because starting and ending a
/// statement costs SQLite more than a small row does. The database ends its queue before anything else can
/// see or change that table, so the keys are known beforehand.
class RowQueue {
public:
    /// `lastKey` is the table's largest. `report`, which may be empty, hears of each row that could not be
    /// inserted after all.
    RowQueue(DatabaseSQLite& database, TableDef table, std::int64_t lastKey, Table::LostRowReport report);

    bool IsFor(std::string_view table) const { return table == table_.Name(); }
    bool Fits(Row const& row) const { return row.FieldCount() == table_.ColumnCount(); }

    /// Takes a row that fits, and answers the key that it will get; 0 when the batch that it completes
    /// could not be inserted, in which case the rows before it are reported, and it is not.
    std::int64_t Push(Row const& row);

    /// Inserts the rows that are still waiting; once the database has lost writes, reports them instead.
    void Drain();

private:
    Statement PrepareForWaitingRows();
    /// Reports the lost rows up to the key `lastReported` when the insert fails. Answers whether it did not.
    bool InsertWaitingRows(Statement const& insert, std::int64_t lastReported);
    void ReportWaitingRows(std::int64_t lastReported) const;

    DatabaseSQLite& database_;
    TableDef table_;
    std::int64_t lastKey_; ///< That of the last row taken, waiting or not.
    Table::LostRowReport report_;
    std::vector<Value> fields_; ///< Row after row, without the keys.
    Statement fullInsert_;
};

} // namespace sdb
