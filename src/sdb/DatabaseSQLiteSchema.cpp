// How a DatabaseSQLite reads the file's schema and extends it.

#include "sdb/DatabaseSQLite.h"

#include "sdb/Sql.h"
#include "sdb/TableSQLite.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <utility>

namespace sdb {

namespace {

struct TypePattern {
    char const* like;
    ColumnType type;
};

/// The first that matches decides.
constexpr std::array<TypePattern, 8> kTypePatterns{{
    {"%INT%", ColumnType::Integer},
    {"%CHAR%", ColumnType::Text},
    {"%CLOB%", ColumnType::Text},
    {"%TEXT%", ColumnType::Text},
    {"%BLOB%", ColumnType::Blob},
    {"%REAL%", ColumnType::Real},
    {"%FLOA%", ColumnType::Real},
    {"%DOUB%", ColumnType::Real},
}};

bool IsBookkeepingTable(std::string const& name)
{
    return name == "sdb_columns" || name == "sqlite_sequence";
}

TableDef const& TableNamed(Schema const& schema, std::string const& name)
{
    return schema.Tables()[schema.FindTable(name.c_str())];
}

} // namespace

ColumnType DatabaseSQLite::ColumnTypeFromDeclaredType(char const* declaredType)
{
    for (TypePattern const& pattern : kTypePatterns) {
        if (declaredType != nullptr && sqlite3_strlike(pattern.like, declaredType, 0) == 0)
            return pattern.type;
    }
    return ColumnType::Text;
}

void DatabaseSQLite::LoadSchema()
{
    ClearTables();
    std::optional<std::int32_t> const userVersion = ReadUserVersion();
    if (!userVersion) {
        std::fputs("Failed to get user schema version.\n", stderr);
        return;
    }
    std::optional<std::vector<std::string>> const names = ReadTableNames();
    if (!names) {
        std::fputs("Failed to list tables.\n", stderr);
        return;
    }

    std::vector<TableDef> tables;
    for (std::string const& name : *names) {
        if (std::optional<TableDef> table = ReadTableDef(name.c_str()))
            tables.push_back(std::move(*table));
    }
    for (TableDef const& table : tables)
        prototypes_.push_back(std::make_unique<TableSQLite>(this, &table));
    schema_ = std::make_unique<Schema>();
    schema_->Initialize("Default", std::move(tables), *userVersion);
}

void DatabaseSQLite::ClearTables()
{
    prototypes_.clear();
    schema_.reset();
}

bool DatabaseSQLite::SetSchema(Schema const& target)
{
    if (!schema_)
        return false;
    if (target.UserVersion() != schema_->UserVersion()) {
        std::fputs("Mismatch in user schema versions. SetSchema cannot change user schema version once the "
                   "database is created.\n",
                   stderr);
        return false;
    }

    SchemaDiff diff;
    Schema::Diff(diff, target, *schema_, nullptr);

    bool const ownTransaction = !inTransaction_;
    if (ownTransaction) {
        bool const begun = Execute("BEGIN;");
        if (!begun)
            return false;
    }
    // Each statement is tried, and what succeeded is committed also when another failed: the schema loaded
    // below then describes the file as it is, and the answer still tells of the failure.
    bool const created = CreateMissingTables(target, diff);
    bool const added = AddMissingColumns(target, diff);
    bool committed = true;
    if (ownTransaction)
        committed = Execute("COMMIT;");
    if (!committed)
        Execute("ROLLBACK;");

    LoadSchema();
    return created && added && committed;
}

std::int32_t DatabaseSQLite::UserVersion()
{
    return ReadUserVersion().value_or(-1);
}

std::optional<std::int32_t> DatabaseSQLite::ReadUserVersion()
{
    Statement const statement = Prepare("pragma user_version;");
    if (!statement)
        return std::nullopt;

    std::int32_t version = 0;
    while (Step(statement.get()) == SQLITE_ROW)
        version = sqlite3_column_int(statement.get(), 0);
    return version;
}

std::optional<std::vector<std::string>> DatabaseSQLite::ReadTableNames()
{
    Statement const statement = Prepare("select name,sql from sqlite_master where type='table';");
    if (!statement)
        return std::nullopt;

    std::vector<std::string> names;
    Value name;
    while (Step(statement.get()) == SQLITE_ROW) {
        ReadColumn(name, statement.get(), 0);
        if (name.AsText() != nullptr && !IsBookkeepingTable(name.AsText()))
            names.emplace_back(name.AsText());
    }
    return names;
}

std::optional<TableDef> DatabaseSQLite::ReadTableDef(char const* name)
{
    StringBuffer text;
    Statement const statement = Prepare(sql::Select(text, name, sql::kAllColumns));
    if (!statement)
        return std::nullopt;

    TableDef table;
    table.SetName(name);
    for (int i = 0; i < sqlite3_column_count(statement.get()); ++i) {
        char const* const column = sqlite3_column_name(statement.get(), i);

        // On failure both stay as they are, which makes the column plain text.
        char const* declaredType = nullptr;
        int isPrimaryKey = 0;
        sqlite3_table_column_metadata(connection_.get(), "main", name, column, &declaredType, nullptr,
                                      nullptr, &isPrimaryKey, nullptr);
        table.AppendColumn({column, ColumnTypeFromDeclaredType(declaredType), {}, false}, isPrimaryKey != 0);
    }
    return table;
}

bool DatabaseSQLite::CreateMissingTables(Schema const& target, SchemaDiff const& diff)
{
    bool createdAll = true;
    StringBuffer text;
    for (std::string const& name : diff.missingTables) {
        if (!Execute(sql::CreateTable(text, TableNamed(target, name)))) {
            std::fprintf(stderr, "Failed to create table: %s\n", text.Text());
            createdAll = false;
        }
    }
    return createdAll;
}

bool DatabaseSQLite::AddMissingColumns(Schema const& target, SchemaDiff const& diff)
{
    bool addedAll = true;
    StringBuffer text;
    for (auto const& [tableName, columns] : diff.missingColumns) {
        TableDef const& table = TableNamed(target, tableName);
        for (std::string const& column : columns) {
            if (!Execute(sql::AddColumn(text, table, table.Column(table.FindColumn(column.c_str()))))) {
                std::fprintf(stderr, "Failed to add column %s to table %s\n", column.c_str(), table.Name());
                addedAll = false;
            }
        }
    }
    return addedAll;
}

} // namespace sdb
