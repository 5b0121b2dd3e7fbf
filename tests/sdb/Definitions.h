/*
 * Builds column, table and schema definitions in single expressions that nest, so that a test can
 * write SchemaOf({KeyedTable("t", {Column("a")})}).
 */
#pragma once

#include "sdb/Schema.h"

#include <initializer_list>
#include <utility>
#include <vector>

inline sdb::ColumnDef Column(char const* name, sdb::ColumnType type = sdb::ColumnType::Blob,
                             bool unique = false)
{
    return {name, type, {}, unique};
}

/// The columns follow a primary key "id".
inline sdb::TableDef KeyedTable(char const* name, std::initializer_list<sdb::ColumnDef> columns)
{
    std::vector<sdb::ColumnDef> all{Column("id", sdb::ColumnType::Integer, true)};
    all.insert(all.end(), columns);
    sdb::TableDef table;
    // The last argument is the position of the key, "id", so the caller's columns start at 1.
    table.Initialize(name, all, 0);
    return table;
}

inline sdb::Schema SchemaOf(std::vector<sdb::TableDef> tables, int userVersion = 0)
{
    sdb::Schema schema;
    schema.Initialize("test", std::move(tables), userVersion);
    return schema;
}
