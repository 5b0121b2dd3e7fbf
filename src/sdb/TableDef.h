#pragma once

#include "sdb/ColumnDef.h"
#include "sdb/NameIndex.h"

#include <span>
#include <string>
#include <vector>

namespace sdb {

/// The name and the columns of an SQL table.
class TableDef {
public:
    /// `primaryKey` is a position among the columns, or `kNoPosition`.
    void Initialize(char const* name, std::span<ColumnDef const> columns, int primaryKey);

    /// False, and no change, when the table has a column of that name.
    bool AddColumn(ColumnDef const& column, bool primaryKey);

    /// Adds a column without asking whether its name is taken.
    void AppendColumn(ColumnDef const& column, bool primaryKey);

    /// A null name throws `TableDefException`.
    void SetName(char const* name);
    char const* Name() const { return name_.c_str(); }

    std::span<ColumnDef const> Columns() const { return columns_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    int FindColumn(char const* name) const { return index_.Find(name); }

    bool HasPrimaryKey() const { return primaryKey_ >= 0; }
    int PrimaryKeyPosition() const { return primaryKey_; }

    /// These throw `TableDefException` when there is no such column.
    ColumnDef const& Column(int position) const;
    ColumnDef const& PrimaryKeyColumn() const { return Column(primaryKey_); }

private:
    NameIndex index_;
    std::vector<ColumnDef> columns_;
    int primaryKey_ = kNoPosition;
    std::string name_;
};

} // namespace sdb
