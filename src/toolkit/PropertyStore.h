// The property database of one package, from its creation to its exported files.
#pragma once

#include "host/Strings.h"
#include "pdb/PropertyDatabase.h"
#include "pdb/PropertyTable.h"

#include <optional>
#include <vector>

namespace QMX {

/// An exported file, in the store's folder.
struct PropertyFile {
    UTF8String fileName;
    UTF8String resourceType;
};

struct PropertyStoreResult {
    /// Whether the database holds every row. When it does not, nothing is exported from it.
    bool databaseIsWhole = false;
    /// The files that were written whole, in the order of the export.
    std::vector<PropertyFile> files;
    /// The database, or the file at which the export stopped, with its folder.
    std::optional<UTF8String> failedPath;
};

/// A failure to write is never thrown: `Finish` tells of it.
class PropertyStore {
public:
    /// Replaces the file with a new database that has the table "objects", and begins the one transaction.
    /// The folder ends in "/".
    PropertyStore(UTF8String folder, std::string_view fileName);

    /// Null when the database could not be created. Lives as long as the store.
    pdb::PropertyTable* Table() { return isOpen_ ? &table_ : nullptr; }

    /// Commits, and exports the viewer's files as JSON.
    [[nodiscard]] PropertyStoreResult Finish();

private:
    bool CreatePropertyDatabase();

    UTF8String folder_;
    UTF8String path_;
    pdb::PropertyDatabase database_;
    pdb::PropertyTable table_; ///< Declared after its database, which must outlive it.
    bool isOpen_ = false;
};

} // namespace QMX
