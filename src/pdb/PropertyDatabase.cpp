#include "pdb/PropertyDatabase.h"

#include "pdb/Layout.h"
#include "sdb/DatabaseSQLite.h"
#include "sdb/StringBuffer.h"

#include <cstdio>
#include <utility>

namespace pdb {

namespace {

constexpr std::int32_t kPageSize = 1024;

// Up to 64 MiB, so that the indexes over a large building's values and ids stay in memory.
constexpr char kEnlargePageCache[] = "PRAGMA cache_size=-65536;";

void CreateEntityIndex(sdb::Database& database, std::string const& table)
{
    sdb::StringBuffer sql;
    sql.Append("create index ");
    sql.AppendDQuoted((table + "_idx_entity_id").c_str());
    sql.Append(" on ");
    sql.AppendDQuoted(table.c_str());
    sql.Append(" (entity_id);");
    if (!database.Execute(sql.Text()))
        std::fprintf(stderr, "Failed to create index on entity_id on table %s\n", table.c_str());
}

} // namespace

PropertyDatabase::PropertyDatabase() = default;
PropertyDatabase::~PropertyDatabase() = default;

bool PropertyDatabase::Create(char const* path, bool version2, bool useReturning)
{
    return sdb::DatabaseSQLite::Create(path, {.pageSize = kPageSize,
                                              .userVersion = version2 ? kVersion2 : 0,
                                              .createIfMissing = true,
                                              .useReturning = useReturning});
}

bool PropertyDatabase::Open(char const* path, bool create, bool version2, bool useReturning)
{
    if (database_)
        return false;

    sdb::OpenOptions options{.userVersion = version2 ? kVersion2 : 0,
                             .loadSchema = true,
                             .createIfMissing = create,
                             .useReturning = useReturning};
    auto database = std::make_unique<sdb::DatabaseSQLite>();
    if (!database->Open(path, options)) {
        options.readOnly = true;
        if (!database->Open(path, options))
            return false;
    }
    database->Execute(kEnlargePageCache);
    database_ = std::move(database);
    return true;
}

bool PropertyDatabase::CreatePropertyTable(char const* name)
{
    if (!database_ || database_->LoadedSchema() == nullptr || name == nullptr)
        return false;

    sdb::Schema schema;
    schema.Initialize("Search Schema", {}, database_->LoadedSchema()->UserVersion());
    for (SqlTable const table : kSqlTables)
        schema.AddTable(SqlTableDef(name, table));
    if (!database_->SetSchema(schema))
        return false;

    CreateEntityIndex(*database_, SqlTableName(name, SqlTable::Properties));
    return true;
}

bool PropertyDatabase::Begin()
{
    return database_ && database_->BeginTransaction();
}

bool PropertyDatabase::Commit()
{
    return database_ && database_->CommitTransaction();
}

bool PropertyDatabase::HasLostWrites() const
{
    return database_ && database_->HasLostWrites();
}

} // namespace pdb
