// The file that holds property tables.
#pragma once

#include <memory>

namespace sdb {
class Database;
}

namespace pdb {

/// Owns the connection, and must outlive its tables. Paths are UTF-8. Until `Open` has succeeded every
/// operation answers false.
class PropertyDatabase {
public:
    PropertyDatabase();
    ~PropertyDatabase();

    /// Opens and closes the file once, so that a new one gets the viewer's page size.
    static bool Create(char const* path, bool version2, bool useReturning);

    /// Falls back to read-only. A database is opened once: a further call answers false.
    bool Open(char const* path, bool create, bool version2, bool useReturning);

    /// Adds whatever the file lacks of the SQL tables behind the property table `name`.
    bool CreatePropertyTable(char const* name);

    bool Begin();
    bool Commit();

    /// `sdb::Database::HasLostWrites` of the connection. While it is false, a `Commit` that succeeds has
    /// stored every row whose id an operation answered. It stays true, so asking once after the commit is
    /// enough.
    bool HasLostWrites() const;

    /// Null until `Open` has succeeded.
    sdb::Database* Database() const { return database_.get(); }

private:
    std::unique_ptr<sdb::Database> database_;
};

} // namespace pdb
