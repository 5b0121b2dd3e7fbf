#pragma once

#include "sdb/Database.h"
#include "sdb/RowQueue.h"
#include "sdb/Statement.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace sdb {

struct OpenOptions {
    std::int32_t pageSize = -1;   ///< For a new file, when 512 or more.
    std::int32_t userVersion = 0; ///< For a new file.
    bool loadSchema = false;
    bool noMutex = false;
    bool readOnly = false;
    bool createIfMissing = false;
    bool useReturning = false; ///< Inserts learn the new key from a RETURNING clause.
};

/// An SQLite file, named in UTF-8, with its rollback journal in memory.
class DatabaseSQLite final : public Database {
public:
    DatabaseSQLite() = default;
    ~DatabaseSQLite() override { Close(); }

    /// Opens the file and closes it again.
    static bool Create(char const* path, OpenOptions const& options);
    static void ListDrivers(std::vector<std::wstring>& drivers);
    static ColumnType ColumnTypeFromDeclaredType(char const* declaredType);

    bool Open(char const* path, OpenOptions const& options);
    bool Open(char const* path, bool readOnly, bool loadSchema, bool useReturning) override;
    void Close() override;

    /// Leaves no schema when the file's cannot be read.
    void LoadSchema();
    void ClearTables();
    bool SetSchema(Schema const& target) override;

    /// -1 on failure.
    std::int32_t UserVersion();

    std::unique_ptr<Table> OpenTable(Table const* prototype) override;
    void CloseTable(std::unique_ptr<Table> table) override { table.reset(); }

    bool Execute(char const* sql) override;
    bool BeginTransaction() override;
    bool CommitTransaction() override;
    bool RollbackTransaction() override;
    bool HasLostWrites() const override { return hasLostWrites_; }

private:
    friend class RowQueue;
    friend class TableSQLite;

    struct CloseConnection {
        void operator()(sqlite3* connection) const;
    };

    /// Null on failure. `Prepare` first ends the queue, since the statement may concern any table.
    Statement Prepare(char const* sql);
    Statement Compile(char const* sql);

    /// One table at a time has a queue, and only inside a transaction that has lost nothing.
    void StartQueue(TableDef const& table, std::int64_t lastKey, Table::LostRowReport const& report);
    RowQueue* QueueOf(char const* table) const
    {
        return queue_ && queue_->IsFor(table) ? queue_.get() : nullptr;
    }
    void EndQueue();
    void NoteAcceptedRowsLost();

    /// Takes and answers the result code of a statement, read or write; every one passes through here. A
    /// failure of the storage marks writes as lost. When SQLite has undone the transaction for it, a new
    /// transaction takes its place, which the commit will roll back.
    int RecordLostWrites(int result);
    int Step(sqlite3_stmt* statement);

    bool HasColumn(char const* table, char const* column) const;
    bool UsesReturning() const { return useReturning_; }
    std::int64_t LastInsertedKey() const;
    std::int64_t ChangedRows() const;

    int Connect(char const* path, int flags);
    bool ConnectOrCreate(char const* path, OpenOptions const& options);

    std::optional<std::int32_t> ReadUserVersion();
    std::optional<std::vector<std::string>> ReadTableNames();
    std::optional<TableDef> ReadTableDef(char const* name);
    bool CreateMissingTables(Schema const& target, SchemaDiff const& diff);
    bool AddMissingColumns(Schema const& target, SchemaDiff const& diff);

    bool inTransaction_ = false;
    bool useReturning_ = false;
    bool hasLostWrites_ = false;
    std::unique_ptr<sqlite3, CloseConnection> connection_;
    std::unique_ptr<RowQueue> queue_;
};

} // namespace sdb
