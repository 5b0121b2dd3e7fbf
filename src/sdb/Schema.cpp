#include "sdb/Schema.h"

#include "sdb/StringBuffer.h"

#include <string_view>
#include <utility>

namespace sdb {

namespace {

void AddMissingColumns(SchemaDiff& out, TableDef const& target, TableDef const& existing)
{
    for (ColumnDef const& column : target.Columns()) {
        if (existing.FindColumn(column.Name()) == kNoPosition)
            out.missingColumns[target.Name()].insert(column.Name());
    }
}

} // namespace

Schema& Schema::operator=(Schema const& other)
{
    if (this != &other)
        Initialize(other.Name(), other.tables_, userVersion_);
    return *this;
}

void Schema::Initialize(char const* name, std::vector<TableDef> tables, std::int32_t userVersion)
{
    SetName(name);
    userVersion_ = userVersion;
    index_ = {};
    tables_.clear();
    for (TableDef& table : tables)
        AppendTable(std::move(table));
}

bool Schema::AddTable(TableDef table)
{
    if (FindTable(table.Name()) != kNoPosition)
        return false;
    AppendTable(std::move(table));
    return true;
}

bool Schema::Diff(SchemaDiff& out, Schema const& target, Schema const& existing, char const* skipPrefix)
{
    for (TableDef const& table : target.Tables()) {
        if (IsGiven(skipPrefix) && std::string_view(table.Name()).starts_with(skipPrefix))
            continue;

        int const position = existing.FindTable(table.Name());
        if (position == kNoPosition)
            out.missingTables.emplace_back(table.Name());
        else
            AddMissingColumns(out, table, existing.Tables()[position]);
    }
    return !out.missingTables.empty() || !out.missingColumns.empty();
}

void Schema::AppendTable(TableDef table)
{
    index_.Add(table.Name(), static_cast<int>(tables_.size()));
    tables_.push_back(std::move(table));
}

} // namespace sdb
