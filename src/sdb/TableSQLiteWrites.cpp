// How a TableSQLite inserts, updates and deletes.

#include "sdb/TableSQLite.h"

#include "sdb/DatabaseSQLite.h"

#include <sqlite3.h>

#include <cstdio>

namespace sdb {

namespace {

constexpr char kDeleteFailed[] = "Failed to delete feature.";

bool IsFinished(int result)
{
    return result == SQLITE_OK || result == SQLITE_DONE;
}

} // namespace

// Binds the row to the kept statement and steps it to its end: one step normally, two when the
// statement also returns the key.
bool TableSQLite::Insert(Row const& row, std::int64_t* newKey, bool nullKey)
{
    if (!MayWrite())
        return false;

    bool const returning = database_->UsesReturning() && Def().HasPrimaryKey();
    if (!PrepareInsert(returning))
        return false;
    if (int const result = BindForInsert(row, nullKey); result != SQLITE_OK)
        return FailInsert("Insert failed", result);

    std::int64_t returnedKey = 0;
    if (returning) {
        // The first step yields a row holding the new key, which must be read before the next step
        // takes it away. The step below then has to reach `SQLITE_DONE` to complete the insert.
        if (int const result = Step(insert_.get()); result != SQLITE_ROW)
            return FailInsert("Insert with Returning failed", result);
        returnedKey = sqlite3_column_int64(insert_.get(), 0);
    }
    if (int const result = Step(insert_.get()); result != SQLITE_DONE)
        return FailInsert("Insert failed", result);

    if (newKey != nullptr)
        *newKey = returning ? returnedKey : database_->LastInsertedKey();
    return true;
}

std::int64_t TableSQLite::Append(Row const& row)
{
    if (!MayWrite())
        return 0;

    RowQueue* const queue = database_->QueueOf(Def().Name());
    // The definitions are compared by address, so a row with an equal copy is not queued. A row
    // that is turned away goes through `Insert`, whose `Step` ends this table's queue first, so
    // earlier rows are still written before it.
    if (queue != nullptr && &row.Def() == &Def() && queue->Fits(row))
        return queue->Push(row);

    // The first row is written at once, which shows that the table takes rows, and where its keys stand.
    std::int64_t const key = Table::Append(row);
    // A queue needs an answered key to start from, and a table with some column besides its key.
    if (key != 0 && Def().HasPrimaryKey() && Def().ColumnCount() > 1)
        database_->StartQueue(Def(), key, LostRowReporter());
    return key;
}

std::int64_t TableSQLite::Update(Row const& row, char const* filter)
{
    if (!MayWrite())
        return -1;

    std::optional<int> const result = RunUpdate(row, filter);
    // Changing 0 rows is a success; -1 means that the statement could not be prepared, bound or
    // run.
    if (result && IsFinished(*result))
        return database_->ChangedRows();
    if (result)
        std::fputs("Update failed.\n", stderr);
    return -1;
}

bool TableSQLite::Update(Row const& row, std::int64_t key)
{
    if (!MayWrite())
        return false;

    // The temporary filter text lives until the whole call has returned, so its pointer holds
    // throughout `RunUpdate`. The answer is true even when no row has the key.
    std::optional<int> const result = RunUpdate(row, sql::KeyEquals(Def(), std::to_string(key)).c_str());
    if (result && !IsFinished(*result))
        std::fprintf(stderr, "Update failed: %d. Filter: %s\n", *result, sql_.Text());
    return result && IsFinished(*result);
}

std::int64_t TableSQLite::Delete(char const* filter)
{
    if (!MayWrite())
        return 0;

    if (database_->Execute(sql::Delete(sql_, Def().Name(), filter)))
        return database_->ChangedRows();
    std::fputs(kDeleteFailed, stderr);
    return 0;
}

bool TableSQLite::Delete(std::int64_t key)
{
    if (!MayWrite())
        return false;

    // With "?" in place of a number, one prepared statement serves every key, bound below as
    // parameter 1.
    if (!deleteByKey_)
        deleteByKey_ =
            database_->Prepare(sql::Delete(sql_, Def().Name(), sql::KeyEquals(Def(), "?").c_str()));
    if (!deleteByKey_) {
        std::fputs("Failed to prepare delete statement.", stderr);
        return false;
    }

    sqlite3_bind_int64(deleteByKey_.get(), 1, key);
    bool const deleted = Step(deleteByKey_.get()) == SQLITE_DONE;
    // Resetting at once lets the next call bind a new key and keeps the statement from staying
    // open. The step's result has been taken already.
    sqlite3_reset(deleteByKey_.get());
    if (!deleted)
        std::fputs(kDeleteFailed, stderr);
    return deleted;
}

bool TableSQLite::MayWrite() const
{
    return !database_->HasLostWrites();
}

bool TableSQLite::PrepareInsert(bool returning)
{
    // A reset makes the statement bindable again but keeps the old bindings, which `BindForInsert`
    // then overwrites or clears.
    if (insert_) {
        sqlite3_reset(insert_.get());
        return true;
    }
    insert_ = database_->Prepare(sql::Insert(sql_, Def(), returning));
    if (!insert_)
        std::fprintf(stderr, "Failed to parse statement: %s\n", sql_.Text());
    return insert_ != nullptr;
}

int TableSQLite::BindForInsert(Row const& row, bool nullKey)
{
    TableDef const& rowDef = row.Def();
    // Compares addresses, not contents: only a row using this table's own definition is bound by
    // position, and that overwrites each parameter. Another row goes by name, and its columns
    // unknown here are skipped.
    bool const byName = &rowDef != &Def();
    if (byName)
        sqlite3_clear_bindings(insert_.get()); // Or a column that this row lacks keeps the last row's value.

    int result = SQLITE_OK;
    for (int i = 0; i < rowDef.ColumnCount() && result == SQLITE_OK; ++i) {
        int const position = byName ? Def().FindColumn(rowDef.Column(i).Name()) : i;
        if (position == kNoPosition)
            continue;
        // The key is found by the row's own definition, since `i` counts the row's columns.
        // Parameters follow this table's order from 1, so position 2 is parameter 3.
        if (nullKey && i == rowDef.PrimaryKeyPosition())
            result = sqlite3_bind_null(insert_.get(), position + 1);
        else
            result = BindValue(insert_.get(), position + 1, row.Field(i));
    }
    return database_->RecordLostWrites(result);
}

bool TableSQLite::FailInsert(char const* what, int result)
{
    std::fprintf(stderr, "%s: %d\n", what, result);
    // Dropping the statement makes the next `PrepareInsert` compile a new one instead of resuming
    // after the failure.
    insert_.reset();
    return false;
}

std::optional<int> TableSQLite::RunUpdate(Row const& row, char const* filter)
{
    // The two lists run in parallel. With fields Unset, 7 and NULL, the last two are written: 7 is
    // parameter 1 and NULL is parameter 2, so NULL overwrites while Unset leaves the column alone.
    // The values are pointers into the row, which must stay unchanged until they are bound.
    std::vector<char const*> columns;
    std::vector<Value const*> values;
    for (int i = 0; i < row.Def().ColumnCount(); ++i) {
        if (!row.Field(i).IsUnset()) {
            columns.push_back(row.Def().Column(i).Name());
            values.push_back(&row.Field(i));
        }
    }

    Statement const statement = database_->Prepare(sql::Update(sql_, Def().Name(), columns, filter));
    if (!statement) {
        std::fprintf(stderr, "Failed to prepare update query %s\n", sql_.Text());
        return std::nullopt;
    }
    for (int i = 0; i < std::ssize(values); ++i) {
        if (int const result = BindValue(statement.get(), i + 1, *values[i]); result != SQLITE_OK)
            return database_->RecordLostWrites(result);
    }
    // `Step` first inserts rows queued for this table, so the update reaches them too.
    return Step(statement.get());
}

} // namespace sdb
