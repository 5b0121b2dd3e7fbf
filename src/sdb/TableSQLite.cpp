// How a TableSQLite is made and read. Writing has a file of its own.

#include "sdb/TableSQLite.h"

#include "sdb/DatabaseSQLite.h"
#include "sdb/Exceptions.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

namespace sdb {

namespace {

// Usable inside an initializer list, so a null is refused before the pointer is followed.
template <typename T>
T* NotNull(T* pointer)
{
    if (pointer == nullptr)
        throw TableSQLiteException("Constructor failed (null pointer)");
    return pointer;
}

} // namespace

TableSQLite::TableSQLite(DatabaseSQLite* database, TableDef const* def)
    : Table(NotNull(def)), database_(NotNull(database))
{
    row_.Initialize(this);
}

// Shares the prototype's database and copies its definition; kept statements, chosen columns and
// the lost-row report are not taken over.
TableSQLite::TableSQLite(TableSQLite const* prototype)
    : TableSQLite(NotNull(prototype)->database_, &NotNull(prototype)->Def())
{}

TableSQLite::~TableSQLite()
{
    EndQueue();
    FinalizeCachedStatements();
}

void TableSQLite::Select(char const* filter, char const* orderColumn, bool ascending)
{
    // Without filter and order the text is the same each time, so the kept statement serves. Other
    // selects are compiled for a single use.
    if (!IsGiven(filter) && !IsGiven(orderColumn)) {
        SelectAll();
        return;
    }

    // The arguments may be texts of the current row, so they are used before its select ends.
    Statement select =
        ParseQuery(sql::Select(sql_, Def().Name(), columnList_, filter, orderColumn, ascending), orderColumn);
    // `EndSelect` destroys `selectOnce_`, so the new statement waits in a local and moves in only
    // afterwards.
    EndSelect();
    selectOnce_ = std::move(select);
    StartSelect(selectOnce_);
}

Row* TableSQLite::SelectByKey(std::int64_t key)
{
    // The kept statement may be the one being stepped, and SQLite refuses to bind a key until it
    // is reset.
    EndSelect();
    if (!selectByKey_)
        selectByKey_ = CompileSelect(
            sql::SelectWhereEquals(sql_, Def().Name(), columnList_, Def().PrimaryKeyColumn().Name()));
    StartSelect(selectByKey_);
    if (current_ != nullptr)
        sqlite3_bind_int64(current_, 1, key);
    // Null when no row has the key. Otherwise the select stays open, because the row still reads
    // from it.
    return Next();
}

void TableSQLite::SelectAll()
{
    EndSelect();
    if (!selectAll_)
        selectAll_ = CompileSelect(sql::Select(sql_, Def().Name(), columnList_));
    StartSelect(selectAll_);
}

void TableSQLite::SelectWhereEquals(char const* column, Value const& value)
{
    // The nested call finds no active select, so this recurses only once.
    if (HasActiveSelect()) {
        // The value may be a text of the current row, which ends with its select.
        Value const kept = value; // NOLINT(performance-unnecessary-copy-initialization)
        EndSelect();
        SelectWhereEquals(column, kept);
        return;
    }
    if (!IsGiven(column)) {
        selectFailed_ = true;
        return;
    }

    // One statement is kept, for the column asked for last; a new value only needs binding. If
    // preparing fails, `selectWhere_` is empty, so the next call tries again even for the same
    // column.
    if (!selectWhere_ || whereColumn_ != column) {
        whereColumn_ = column;
        selectWhere_ = ParseQuery(sql::SelectWhereEquals(sql_, Def().Name(), columnList_, column), column);
    }
    StartSelect(selectWhere_);
    if (current_ != nullptr && database_->RecordLostWrites(BindValue(current_, 1, value)) != SQLITE_OK) {
        // Must follow `StartSelect`, which clears the flag; `EndSelect` leaves it set for
        // `SelectFailed`.
        selectFailed_ = true;
        EndSelect();
    }
}

void TableSQLite::EndSelect()
{
    if (current_ == nullptr)
        return;
    // The reset below invalidates the texts borrowed from the statement, so the row is dealt with
    // first.
    row_.ResetBorrowedFields();
    sqlite3_reset(current_);
    current_ = nullptr;
    // Only the single-use select is destroyed; the other three stay prepared. `current_` may point
    // to it, hence the order.
    selectOnce_.reset();
}

std::int64_t TableSQLite::Count(char const* filter, bool exact)
{
    // A statement of its own leaves an active select where it stands, and `Step` writes rows
    // queued for this table before counting.
    Statement const statement = database_->Prepare(sql::Count(sql_, Def().Name(), filter, exact));
    if (!statement || Step(statement.get()) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int64(statement.get(), 0);
}

Row* TableSQLite::Next()
{
    int const result = current_ != nullptr ? Step(current_) : SQLITE_DONE;
    // No current statement counts as a normal end. The flag is only ever added to here, so a
    // select that could not start still shows as failed after `Next` has answered null.
    if (result != SQLITE_ROW) {
        selectFailed_ = selectFailed_ || result != SQLITE_DONE;
        EndSelect();
        row_.Reset();
        return nullptr;
    }

    // Chosen columns are read at once, on each step; with all columns selected, nothing is read at
    // this point.
    if (columnMap_.empty())
        row_.Reset();
    else
        ReadSelectedFields();
    return &row_;
}

void TableSQLite::SetColumns(std::span<int const> positions)
{
    // The kept selects have the old column list in their text, so they must go, and an active
    // select ends with them.
    FinalizeCachedStatements();
    row_.Reset();
    if (positions.empty()) {
        columnMap_.clear();
        columnList_ = sql::kAllColumns;
        return;
    }

    int const columnCount = Def().ColumnCount();
    // For four columns and positions 2 and 0, the map becomes 1, `kNoPosition`, 0, `kNoPosition`:
    // the table's column 2 is the select's column 0. `ReadField` and `ReadSelectedFields` depend
    // on this matching the order in `columnList_`.
    columnMap_.assign(columnCount, kNoPosition);
    std::vector<int> accepted;
    for (int const position : positions) {
        if (position < 0 || position >= columnCount) {
            std::fprintf(stderr, "Field {%d} exceeded number of columns {%d}\n", position, columnCount);
            continue;
        }
        columnMap_[position] = static_cast<int>(accepted.size());
        accepted.push_back(position);
    }
    columnList_ = sql::ColumnList(Def(), accepted);
}

void TableSQLite::ReadField(Value& value, int position)
{
    bool const exists = current_ != nullptr && position >= 0 && position < row_.FieldCount();
    // While all columns are selected, a position in the table is also the position in the result.
    int const column = exists && !columnMap_.empty() ? columnMap_[position] : position;
    if (exists && column != kNoPosition)
        ReadColumn(value, current_, column);
    else
        value.SetUnset();
}

void TableSQLite::FinalizeCachedStatements()
{
    row_.ResetBorrowedFields();
    current_ = nullptr;
    // Released and finalized by hand because the deleter discards the result code. SQLite repeats
    // there the error of the statement's latest step, so the message can stem from an earlier
    // failure. An empty statement gives `SQLITE_OK`.
    for (Statement* const select : {&selectOnce_, &selectAll_, &selectByKey_, &selectWhere_}) {
        if (sqlite3_finalize(select->release()) != SQLITE_OK)
            std::fputs("Failed to finalize select.\n", stderr);
    }
}

int TableSQLite::Step(sqlite3_stmt* statement)
{
    EndQueue();
    return database_->Step(statement);
}

void TableSQLite::EndQueue()
{
    // A queue for another table is left open.
    if (database_->QueueOf(Def().Name()) != nullptr)
        database_->EndQueue();
}

Statement TableSQLite::CompileSelect(char const* text)
{
    Statement statement = database_->Prepare(text);
    if (!statement)
        std::fputs("Failed to compile select query.\n", stderr);
    return statement;
}

Statement TableSQLite::ParseQuery(char const* text, char const* column)
{
    // SQLite would take the quoted name of an unknown column for a string, and select by that.
    bool const knowsColumn = !IsGiven(column) || database_->HasColumn(Def().Name(), column);
    Statement statement = knowsColumn ? database_->Prepare(text) : nullptr;
    if (!statement)
        std::fprintf(stderr, "sqlite: failed to parse query: %s\n", text);
    return statement;
}

void TableSQLite::StartSelect(Statement const& statement)
{
    current_ = statement.get();
    // Forgets the failure of the select before. No row is read until `Next`.
    selectFailed_ = current_ == nullptr;
}

void TableSQLite::ReadSelectedFields()
{
    for (int position = 0; position < std::ssize(columnMap_); ++position) {
        if (columnMap_[position] != kNoPosition)
            ReadColumn(row_.FieldAsIs(position), current_, columnMap_[position]);
    }
}

} // namespace sdb
