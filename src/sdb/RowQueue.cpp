#include "sdb/RowQueue.h"

#include "sdb/DatabaseSQLite.h"
#include "sdb/Sql.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

namespace sdb {

namespace {

constexpr std::size_t kFieldsPerStatement = 384;

} // namespace

RowQueue::RowQueue(DatabaseSQLite& database, TableDef table, std::int64_t lastKey)
    : database_(database), table_(std::move(table)), lastKey_(lastKey)
{}

std::int64_t RowQueue::Push(Row const& row)
{
    for (int i = 0; i < row.FieldCount(); ++i) {
        if (i != table_.PrimaryKeyPosition())
            fields_.push_back(row.Field(i));
    }
    if (fields_.size() >= kFieldsPerStatement) {
        if (!fullInsert_)
            fullInsert_ = PrepareForWaitingRows();
        InsertWaitingRows(fullInsert_);
    }
    return ++lastKey_;
}

void RowQueue::Drain()
{
    if (!fields_.empty())
        InsertWaitingRows(PrepareForWaitingRows());
}

Statement RowQueue::PrepareForWaitingRows()
{
    StringBuffer text;
    return database_.Compile(
        sql::InsertWithoutKeys(text, table_, fields_.size() / (table_.ColumnCount() - 1)));
}

void RowQueue::InsertWaitingRows(Statement const& insert)
{
    int result = insert ? SQLITE_OK : SQLITE_ERROR;
    for (int i = 0; i < std::ssize(fields_) && result == SQLITE_OK; ++i)
        result = BindValue(insert.get(), i + 1, fields_[i]);
    if (result == SQLITE_OK)
        result = database_.Step(insert.get());
    sqlite3_reset(insert.get());
    fields_.clear();

    if (result != SQLITE_DONE) {
        std::fprintf(stderr, "Insert failed: %d\n", result);
        database_.NoteAcceptedRowsLost();
    }
}

} // namespace sdb
