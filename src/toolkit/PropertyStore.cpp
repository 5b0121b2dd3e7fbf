#include "toolkit/PropertyStore.h"

#include "host/System.h"
#include "pdb/Exceptions.h"

namespace QMX {
namespace {

constexpr char kTableName[] = "objects";

void CollectExportedFile(void* files, char const* resourceType, char const* fileName)
{
    static_cast<std::vector<PropertyFile>*>(files)->push_back({fileName, resourceType});
}

} // namespace

PropertyStore::PropertyStore(UTF8String folder, std::string_view fileName) : folder_(std::move(folder))
{
    path_ = folder_ + fileName;
    isOpen_ = CreatePropertyDatabase();
}

bool PropertyStore::CreatePropertyDatabase()
try {
    // An old database that stayed would be opened, and its rows taken for ours.
    IOUtil::RemoveFile(path_);
    if (IOUtil::IsFileExisted(path_))
        return false;

    constexpr bool kVersion2 = false;
    constexpr bool kUseReturning = false;
    if (!pdb::PropertyDatabase::Create(path_.CStr(), kVersion2, kUseReturning))
        return false;
    if (!database_.Open(path_.CStr(), /*create=*/true, kVersion2, kUseReturning))
        return false;
    // The tables are made inside the transaction: outside it, each statement would wait for the disk.
    if (!database_.Begin())
        return false;
    if (!database_.CreatePropertyTable(kTableName))
        return false;
    return table_.Open(&database_, kTableName, /*addBuiltins=*/true);
} catch (std::exception const&) {
    return false;
}

PropertyStoreResult PropertyStore::Finish()
{
    PropertyStoreResult result;
    if (!isOpen_) {
        result.failedPath = path_;
        return result;
    }
    try {
        // The commit stores the rows that still wait, so only after it can the database tell of lost ones.
        // SQLite waits for the disk as it commits, so a crash of the machine cannot take committed rows.
        bool const committed = database_.Commit();
        result.databaseIsWhole = committed && !database_.HasLostWrites();
        if (result.databaseIsWhole)
            table_.ExportJson(folder_.CStr(), CollectExportedFile, &result.files);
        else
            result.failedPath = path_;
    } catch (pdb::FileWriterException const& failure) {
        result.failedPath = folder_ + failure.FileName();
    } catch (std::exception const&) {
        result.failedPath = path_;
    }
    return result;
}

} // namespace QMX
