#pragma once

#include "sdb/Sql.h"
#include "sdb/Statement.h"
#include "sdb/StringBuffer.h"
#include "sdb/Table.h"

#include <optional>
#include <string>
#include <vector>

namespace sdb {

class DatabaseSQLite;

/// A table of an SQLite file. The statements that can be used again are prepared once and kept.
class TableSQLite final : public Table {
public:
    /// A null argument throws `TableSQLiteException`.
    TableSQLite(DatabaseSQLite* database, TableDef const* def);
    explicit TableSQLite(TableSQLite const* prototype);
    /// Rows still queued for the table are inserted first, while those who hear of lost ones are there.
    ~TableSQLite() override;

    bool Insert(Row const& row, std::int64_t* newKey, bool nullKey) override;
    std::int64_t Append(Row const& row) override;
    std::int64_t Update(Row const& row, char const* filter) override;
    bool Update(Row const& row, std::int64_t key) override;
    std::int64_t Delete(char const* filter) override;
    bool Delete(std::int64_t key) override;

    void Select(char const* filter, char const* orderColumn, bool ascending) override;
    Row* SelectByKey(std::int64_t key) override;
    void SelectAll() override;
    void SelectWhereEquals(char const* column, Value const& value) override;
    void EndSelect() override;
    std::int64_t Count(char const* filter, bool exact) override;

    Row* Next() override;
    Row* CurrentRow() override { return &row_; }
    void SetColumns(std::span<int const> positions) override;
    void ReadField(Value& value, int position) override;
    bool HasActiveSelect() const override { return current_ != nullptr; }
    bool SelectFailed() const override { return selectFailed_; }

    /// Ends the select and drops the kept selects; the kept insert and delete stay.
    void FinalizeCachedStatements();

private:
    /// False once the database has lost writes.
    bool MayWrite() const;

    /// Steps any of this table's statements, after the rows that are queued for it.
    int Step(sqlite3_stmt* statement);
    void EndQueue();

    bool PrepareInsert(bool returning);
    int BindForInsert(Row const& row, bool nullKey);
    bool FailInsert(char const* what, int result);

    /// SQLite's result code; none when the statement could not be prepared.
    std::optional<int> RunUpdate(Row const& row, char const* filter);

    Statement CompileSelect(char const* text);
    Statement ParseQuery(char const* text, char const* column);
    void StartSelect(Statement const& statement);
    void ReadSelectedFields();

    Row row_;
    DatabaseSQLite* database_;

    sqlite3_stmt* current_ = nullptr; ///< One of the four selects below, while it is being stepped.
    bool selectFailed_ = false;
    Statement selectOnce_;
    Statement selectAll_;
    Statement selectByKey_;
    Statement selectWhere_;
    std::string whereColumn_;

    Statement deleteByKey_;
    Statement insert_;

    std::string columnList_ = sql::kAllColumns;
    std::vector<int> columnMap_; ///< Each column's place in the select; empty while all are selected.
    StringBuffer sql_;
};

} // namespace sdb
