// The connection, its statements and its transactions. The schema has a file of its own.

#include "sdb/DatabaseSQLite.h"

#include "sdb/TableSQLite.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

namespace sdb {

namespace {

constexpr std::int32_t kSmallestPageSize = 512;

/// Whether the storage is to blame for a result, and not the statement.
bool IsStorageFailure(int result)
{
    switch (result) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_TOOBIG:
    case SQLITE_BUSY:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return true;
    default: return false;
    }
}

bool PrintUnless(bool succeeded, char const* message)
{
    if (!succeeded)
        std::fputs(message, stderr);
    return succeeded;
}

} // namespace

void DatabaseSQLite::CloseConnection::operator()(sqlite3* connection) const
{
    // With a table still open, the connection goes once that table's statements have.
    if (!PrintUnless(sqlite3_close(connection) == SQLITE_OK, "Failed to close database.\n"))
        sqlite3_close_v2(connection);
}

bool DatabaseSQLite::Create(char const* path, OpenOptions const& options)
{
    return DatabaseSQLite().Open(path, options);
}

void DatabaseSQLite::ListDrivers(std::vector<std::wstring>& drivers)
{
    drivers.emplace_back(L"SQLite: Internal SQLite Driver");
}

bool DatabaseSQLite::Open(char const* path, OpenOptions const& options)
{
    Close();
    useReturning_ = options.useReturning;
    hasLostWrites_ = false;
    if (path == nullptr || !ConnectOrCreate(path, options))
        return false;
    if (!Execute("PRAGMA read_uncommitted=1;") || !Execute("PRAGMA journal_mode=MEMORY;"))
        return false;

    driverName_ = "SQLite-builtin";
    path_ = path;
    if (options.loadSchema)
        LoadSchema();
    return true;
}

bool DatabaseSQLite::Open(char const* path, bool readOnly, bool loadSchema, bool useReturning)
{
    return Open(path, {.loadSchema = loadSchema, .readOnly = readOnly, .useReturning = useReturning});
}

void DatabaseSQLite::Close()
{
    queue_.reset(); // Its transaction ends uncommitted, and no table that goes now needs its rows.
    ClearTables();
    connection_.reset();
    inTransaction_ = false;
    driverName_.clear();
}

std::unique_ptr<Table> DatabaseSQLite::OpenTable(Table const* prototype)
{
    return std::make_unique<TableSQLite>(dynamic_cast<TableSQLite const*>(prototype));
}

bool DatabaseSQLite::Execute(char const* sql)
{
    if (sql == nullptr || !connection_)
        return false;
    EndQueue();
    int const result = RecordLostWrites(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
    return result == SQLITE_OK || result == SQLITE_DONE;
}

bool DatabaseSQLite::BeginTransaction()
{
    if (!PrintUnless(Execute("BEGIN;"), "Failed to start transaction.\n"))
        return false;
    inTransaction_ = true;
    return true;
}

bool DatabaseSQLite::CommitTransaction()
{
    if (!inTransaction_)
        return false;

    EndQueue(); // Its rows may yet be lost.
    if (hasLostWrites_) {
        // Committing would write out, to a disk that may be failing, rows that are known not to be all.
        Execute("ROLLBACK;");
        inTransaction_ = false;
    } else if (Execute("COMMIT;")) {
        inTransaction_ = false;
        return true;
    }
    std::fputs("Failed to commit transaction.\n", stderr);
    return false;
}

bool DatabaseSQLite::RollbackTransaction()
{
    if (!PrintUnless(Execute("ROLLBACK;"), "Failed to rollback transaction.\n"))
        return false;
    inTransaction_ = false;
    return true;
}

Statement DatabaseSQLite::Prepare(char const* sql)
{
    EndQueue();
    return Compile(sql);
}

Statement DatabaseSQLite::Compile(char const* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (connection_)
        RecordLostWrites(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void DatabaseSQLite::StartQueue(TableDef const& table, std::int64_t lastKey,
                                Table::LostRowReport const& report)
{
    EndQueue();
    if (inTransaction_ && !hasLostWrites_ && sqlite3_get_autocommit(connection_.get()) == 0)
        queue_ = std::make_unique<RowQueue>(*this, table, lastKey, report);
}

void DatabaseSQLite::EndQueue()
{
    if (std::unique_ptr<RowQueue> const queue = std::move(queue_))
        queue->Drain();
}

void DatabaseSQLite::NoteAcceptedRowsLost()
{
    hasLostWrites_ = true;
}

int DatabaseSQLite::RecordLostWrites(int result)
{
    if (!IsStorageFailure(result))
        return result;

    hasLostWrites_ = true;

    // SQLite may have undone the whole transaction. Whatever is still executed goes into another, so that
    // it neither waits for the disk statement by statement nor stays behind as if it were committed.
    if (inTransaction_ && sqlite3_get_autocommit(connection_.get()) != 0)
        sqlite3_exec(connection_.get(), "BEGIN;", nullptr, nullptr, nullptr);
    return result;
}

int DatabaseSQLite::Step(sqlite3_stmt* statement)
{
    return RecordLostWrites(sqlite3_step(statement));
}

bool DatabaseSQLite::HasColumn(char const* table, char const* column) const
{
    return connection_ && sqlite3_table_column_metadata(connection_.get(), "main", table, column, nullptr,
                                                        nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::int64_t DatabaseSQLite::LastInsertedKey() const
{
    return connection_ ? sqlite3_last_insert_rowid(connection_.get()) : 0;
}

std::int64_t DatabaseSQLite::ChangedRows() const
{
    return sqlite3_changes(connection_.get());
}

int DatabaseSQLite::Connect(char const* path, int flags)
{
    connection_.reset();
    sqlite3* connection = nullptr;
    int const result = sqlite3_open_v2(path, &connection, flags, nullptr);
    connection_.reset(connection);
    if (result != SQLITE_OK)
        connection_.reset();
    return result;
}

bool DatabaseSQLite::ConnectOrCreate(char const* path, OpenOptions const& options)
{
    int const flags = (options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      (options.noMutex ? SQLITE_OPEN_NOMUTEX : SQLITE_OPEN_FULLMUTEX);
    int const result = Connect(path, flags);
    if (result != SQLITE_CANTOPEN || !options.createIfMissing)
        return result == SQLITE_OK;
    if (Connect(path, flags | SQLITE_OPEN_CREATE) != SQLITE_OK)
        return false;

    // A journal file would cost three waits for the disk, to protect a database that holds nothing.
    std::string setUp = "PRAGMA journal_mode=MEMORY;";
    if (options.pageSize >= kSmallestPageSize)
        setUp += "PRAGMA page_size=" + std::to_string(options.pageSize) + ";vacuum;";
    if (options.userVersion > 0)
        setUp += "PRAGMA user_version=" + std::to_string(options.userVersion) + ";";
    return Execute(setUp.c_str());
}

} // namespace sdb
