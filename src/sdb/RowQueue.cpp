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

RowQueue::RowQueue(DatabaseSQLite& database, TableDef table, std::int64_t lastKey,
                   Table::LostRowReport report)
    : database_(database), table_(std::move(table)), lastKey_(lastKey), report_(std::move(report))
{}

std::int64_t RowQueue::Push(Row const& row)
{
    for (int i = 0; i < row.FieldCount(); ++i) {
        if (i != table_.PrimaryKeyPosition())
            fields_.push_back(row.Field(i));
    }
    std::int64_t const key = ++lastKey_;
    if (fields_.size() < kFieldsPerStatement)
        return key;

    if (!fullInsert_)
        fullInsert_ = PrepareForWaitingRows();
    // The caller learns of its own row from the answer, so only the rows before it are reported.
    bool const inserted = InsertWaitingRows(fullInsert_, key - 1);
    return inserted ? key : 0;
}

void RowQueue::Drain()
{
    if (fields_.empty())
        return;
    if (database_.HasLostWrites()) {
        ReportWaitingRows(lastKey_);
        fields_.clear();
        return;
    }
    InsertWaitingRows(PrepareForWaitingRows(), lastKey_);
}

Statement RowQueue::PrepareForWaitingRows()
{
    StringBuffer text;
    return database_.Compile(
        sql::InsertWithoutKeys(text, table_, fields_.size() / (table_.ColumnCount() - 1)));
}

bool RowQueue::InsertWaitingRows(Statement const& insert, std::int64_t lastReported)
{
    int result = insert ? SQLITE_OK : SQLITE_ERROR;
    for (int i = 0; i < std::ssize(fields_) && result == SQLITE_OK; ++i)
        result = BindValue(insert.get(), i + 1, fields_[i]);
    if (result == SQLITE_OK)
        result = database_.Step(insert.get());
    sqlite3_reset(insert.get());

    if (result != SQLITE_DONE) {
        std::fprintf(stderr, "Insert failed: %d\n", result);
        ReportWaitingRows(lastReported);
        database_.NoteAcceptedRowsLost();
    }
    fields_.clear();
    return result == SQLITE_DONE;
}

void RowQueue::ReportWaitingRows(std::int64_t lastReported) const
{
    if (!report_)
        return;

    Row row;
    row.Initialize(&table_);
    auto field = fields_.begin();
    std::int64_t const rowCount = std::ssize(fields_) / (table_.ColumnCount() - 1);
    for (std::int64_t key = lastKey_ - rowCount + 1; key <= lastReported; ++key) {
        for (int i = 0; i < row.FieldCount(); ++i)
            row.FieldAsIs(i) = i == table_.PrimaryKeyPosition() ? Value::Int64(key) : *field++;
        report_(row);
    }
}

} // namespace sdb
