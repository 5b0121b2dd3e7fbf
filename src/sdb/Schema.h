#pragma once

#include "sdb/NameIndex.h"
#include "sdb/TableDef.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace sdb {

/// What one schema lacks of another.
struct SchemaDiff {
    std::vector<std::string> missingTables;                      ///< In the order of the target.
    std::map<std::string, std::set<std::string>> missingColumns; ///< By table name.
};

/// The tables of a database. A null name counts as empty.
class Schema {
public:
    Schema() = default;
    Schema(Schema const&) = default;

    /// Takes the name and the tables, and keeps its own user version: that belongs to the file.
    Schema& operator=(Schema const& other);

    void Initialize(char const* name, std::vector<TableDef> tables, std::int32_t userVersion);

    /// False, and no change, when the schema has a table of that name.
    bool AddTable(TableDef table);

    void SetName(char const* name) { name_ = name != nullptr ? name : ""; }
    char const* Name() const { return name_.c_str(); }
    std::int32_t UserVersion() const { return userVersion_; }

    std::span<TableDef const> Tables() const { return tables_; }
    int FindTable(char const* name) const { return index_.Find(name); }

    /// Adds to `out` what `existing` lacks of `target`, leaving aside the tables whose name starts with
    /// `skipPrefix`, if one is given. Answers whether `out` then holds anything.
    static bool Diff(SchemaDiff& out, Schema const& target, Schema const& existing, char const* skipPrefix);

private:
    void AppendTable(TableDef table);

    NameIndex index_;
    std::vector<TableDef> tables_;
    std::string name_;
    std::int32_t userVersion_ = 0;
};

} // namespace sdb
