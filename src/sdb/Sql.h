// The text of every statement that is built from a definition. Each function replaces the buffer's text and
// answers it. Names are quoted; a filter, where one is given, goes in as it stands.
#pragma once

#include "sdb/StringBuffer.h"
#include "sdb/TableDef.h"

#include <cstddef>
#include <span>
#include <string>

namespace sdb::sql {

constexpr char kAllColumns[] = " * ";

/// What stands between "select" and "from" to read these columns.
std::string ColumnList(TableDef const& table, std::span<int const> positions);

char const* CreateTable(StringBuffer& sql, TableDef const& table);
char const* AddColumn(StringBuffer& sql, TableDef const& table, ColumnDef const& column);

char const* Select(StringBuffer& sql, char const* table, std::string const& columnList,
                   char const* filter = nullptr, char const* orderColumn = nullptr, bool ascending = true);
char const* SelectWhereEquals(StringBuffer& sql, char const* table, std::string const& columnList,
                              char const* column);
char const* Count(StringBuffer& sql, char const* table, char const* filter, bool exact);

/// One parameter for each column.
char const* Insert(StringBuffer& sql, TableDef const& table, bool returningKey);

/// One parameter for each column but the primary key, `rowCount` times.
char const* InsertWithoutKeys(StringBuffer& sql, TableDef const& table, std::size_t rowCount);

/// One parameter for each of `columns`.
char const* Update(StringBuffer& sql, char const* table, std::span<char const* const> columns,
                   char const* filter);
char const* Delete(StringBuffer& sql, char const* table, char const* filter);

/// The filter that compares the primary key with `operand`, a number or "?".
std::string KeyEquals(TableDef const& table, std::string const& operand);

} // namespace sdb::sql
