// The entity-attribute-value store behind a viewer package.
#pragma once

#include "pdb/AttributeDef.h"
#include "pdb/Id.h"
#include "sdb/Value.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace pdb {

class ExternalReferenceMap;
class FailureLines;
class PropertyDatabase;
class Storage;

enum class ExportKind : std::int32_t {
    Attributes = 1,
    Ids = 2,
    Values = 3,
    Pairs = 4,
    Offsets = 5,
    Viewables = 6,
};

/// Announces a file that is complete and closed. The name is without its folder.
using ExportFileCallback = void (*)(void* context, char const* resourceType, char const* fileName);

/// The bytes are valid during the call only.
using ExportMemoryCallback = void (*)(void* context, char const* resourceType, ExportKind kind,
                                      void const* bytes, std::size_t count);

/// Rows are only ever added. An operation that fails prints a line on standard error and answers 0; a table
/// that is not open answers 0 or null without a word. Of the rows that could not be added only the first
/// few of each kind are printed, and the destructor counts the rest. No argument is kept, so borrowed
/// values will do. One thread at a time.
class PropertyTable {
public:
    static constexpr std::int32_t kOwnVersion = -1;

    PropertyTable();
    ~PropertyTable();

    /// The database must outlive this table. With `addBuiltins`, those that the table lacks are added.
    bool Open(PropertyDatabase* database, char const* name, bool addBuiltins);
    bool IsOpen() const { return storage_ != nullptr; }

    /// Finding an attribute neither allocates nor reads the file.
    Id FindAttribute(AttributeDef const& def) const;
    Id AddAttribute(AttributeDef const& def);
    Id GetOrAddAttribute(AttributeDef const& def);

    /// An object is identified by its external id and the id of the value that names its viewable, 0 for
    /// none. Once the database has lost writes, objects and values are neither found nor added: the rows of
    /// its transaction may be gone, and a row that refers to one found could not be added either.
    Id FindObject(sdb::Value const& externalId, Id viewableValueId);
    Id AddObject(sdb::Value const& externalId, Id viewableValueId);
    Id GetOrAddObject(sdb::Value const& externalId, Id viewableValueId);

    /// The same with the viewable's own id, Null for none.
    Id FindObjectWithViewable(sdb::Value const& externalId, sdb::Value const& viewableId);
    Id AddObjectWithViewable(sdb::Value const& externalId, sdb::Value const& viewableId);
    Id GetOrAddObjectWithViewable(sdb::Value const& externalId, sdb::Value const& viewableId);

    /// Values are equal as SQLite sees it: true, 1 and 1.0 are one value, "1" is another, and Null (which is
    /// also what NaN is stored as) equals nothing.
    Id FindValue(sdb::Value const& value);
    Id AddValue(sdb::Value const& value);
    Id GetOrAddValue(sdb::Value const& value);

    /// The ids are not checked, and a repeated property is a further row. Inside a transaction most rows are
    /// answered their ids before they reach the file, in batches: when a batch fails, each of its rows is
    /// reported as one that could not be added, and `PropertyDatabase::Commit` fails.
    Id AddPropertyRow(Id entity, Id attribute, Id valueId);
    Id AddProperty(Id entity, Id attribute, sdb::Value const& value);

    /// Marks the entity as the document's. Needs the built-in attributes.
    void AddDocumentProperties(Id entity, char const* schemaName, char const* schemaVersion);

    /// Whether, in a table of that version, the attribute's rows hold an entity id in place of a value id.
    /// A negative version, such as `kOwnVersion`, stands for this table's.
    bool IsDbKeyAttribute(Id attribute, std::int32_t version) const;

    /// Null when there is no such value. The answer is valid until the next call of either.
    sdb::Value const* ResolveValue(Id attribute, Id valueId);
    sdb::Value const* GetPropertyValue(Id entity, Id attribute);

    void SetExternalReferenceMap(ExternalReferenceMap const& map);
    Id AddExternalReference(Id entity, char const* url);

    /// Commits, then writes the viewer's files into `folder` (the current one when null or empty) and
    /// announces each: attributes, values, ids, viewables, offsets, pairs. The callback may be null.
    /// Throws `FileWriterException`, which names the file, at the first that cannot be written whole, and
    /// `sdb::TableException` when the table is not open.
    void Export(char const* folder, ExportFileCallback callback, void* context, bool binary, bool version2);
    void ExportJson(char const* folder, ExportFileCallback callback, void* context);
    void ExportToMemory(ExportMemoryCallback callback, void* context, bool binary, bool version2);

    /// The SQL tables that `Open` opened, for the export to read. Throws `sdb::TableException` when the table
    /// is not open.
    Storage& SqlTables();

private:
    struct Caches;

    /// Reading the file is no use once the database has lost writes, and on a failing disk it is slow.
    bool MayFind() const;

    std::unique_ptr<FailureLines> failures_; ///< Declared first: the storage's tables report to it.
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Caches> caches_;
    std::unique_ptr<ExternalReferenceMap> externalReferences_;
    sdb::Value scratch_;
};

} // namespace pdb
