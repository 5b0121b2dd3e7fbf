/*
 * Keeps a table's columns in order beside an index from name to position; the two must grow
 * together.
 */
#include "sdb/TableDef.h"

#include "sdb/Exceptions.h"

#include <utility>

namespace sdb {

void TableDef::Initialize(char const* name, std::span<ColumnDef const> columns, int primaryKey)
{
    // Building aside leaves this definition unchanged if the name is null and throws, and lets
    // `columns` point into this very definition.
    TableDef fresh;
    fresh.SetName(name);
    for (ColumnDef const& column : columns)
        fresh.AppendColumn(column, false);
    fresh.primaryKey_ = primaryKey;
    *this = std::move(fresh);
}

bool TableDef::AddColumn(ColumnDef const& column, bool primaryKey)
{
    if (FindColumn(column.Name()) != kNoPosition)
        return false;
    AppendColumn(column, primaryKey);
    return true;
}

void TableDef::AppendColumn(ColumnDef const& column, bool primaryKey)
{
    // Before the column is pushed, the count is the position it will get: the fourth column gets
    // 3.
    if (primaryKey)
        primaryKey_ = ColumnCount();
    index_.Add(column.Name(), ColumnCount());
    columns_.push_back(column);
}

void TableDef::SetName(char const* name)
{
    if (name == nullptr)
        throw TableDefException("SetName failed (name not set)");
    name_ = name;
}

ColumnDef const& TableDef::Column(int position) const
{
    if (position < 0 || position >= ColumnCount())
        throw TableDefException("Index beyond array bounds)");
    return columns_[position];
}

} // namespace sdb
