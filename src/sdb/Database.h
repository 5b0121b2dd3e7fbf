#pragma once

#include "sdb/Schema.h"
#include "sdb/Table.h"

#include <memory>
#include <string>
#include <vector>

namespace sdb {

/// One connection. A failure is printed on standard error and answered; nothing is rolled back for it.
/// A database and its tables are used by one thread at a time, and the tables are closed first.
class Database {
public:
    virtual ~Database() = default;
    Database(Database const&) = delete;
    Database& operator=(Database const&) = delete;

    virtual bool Open(char const* path, bool readOnly, bool loadSchema, bool useReturning) = 0;
    virtual void Close() = 0;

    /// Creates the tables and columns that the file lacks, as many as it can, and loads the schema again.
    /// False when one failed, when the user versions differ, or when no schema is loaded.
    virtual bool SetSchema(Schema const& target) = 0;

    virtual std::unique_ptr<Table> OpenTable(Table const* prototype) = 0;
    virtual void CloseTable(std::unique_ptr<Table> table) = 0;

    virtual bool Execute(char const* /*sql*/) { return false; }
    virtual bool BeginTransaction() { return false; }

    /// False without a word when no transaction is open. See `HasLostWrites`.
    virtual bool CommitTransaction() { return false; }
    virtual bool RollbackTransaction() { return false; }

    /// For a driver that talks to a server or buffers by itself.
    virtual bool IsRemote() const { return false; }
    virtual void* Session() { return nullptr; }
    virtual void Flush() {}

    /// True once, since `Open`, either a statement has failed for a cause that lies in the storage and not in
    /// the statement (a full disk, an I/O error, a busy, read-only or damaged file, no memory, a value too
    /// big to store; a read counts as much as a write), or rows whose keys `Table::Append` had answered could
    /// not be stored, for any cause. A statement that is merely wrong, or breaks a constraint, fails only its
    /// own operation, which answers so.
    ///
    /// From then on the tables write nothing, and `CommitTransaction` rolls back and fails: the database is
    /// known not to be whole, and writing on would only make a failing disk spend longer in saying so.
    virtual bool HasLostWrites() const { return false; }

    /// These are null when no schema is loaded or it has no such table, and valid until it is loaded again.
    Schema const* LoadedSchema() const { return schema_.get(); }
    Table const* FindPrototype(char const* name) const
    {
        int const position = schema_ ? schema_->FindTable(name) : kNoPosition;
        return position != kNoPosition ? prototypes_[position].get() : nullptr;
    }

    std::string const& DriverName() const { return driverName_; }
    std::string const& Path() const { return path_; }

protected:
    Database() = default;

    std::vector<std::unique_ptr<Table>> prototypes_; ///< One for each table of the schema, in its order.
    std::unique_ptr<Schema> schema_;
    std::string driverName_;
    std::string path_;
};

} // namespace sdb
