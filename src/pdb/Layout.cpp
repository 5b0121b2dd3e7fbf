/*
 * Describes the SQL tables behind a property table, from one list of shapes. A SqlTable value is
 * the index into that list, so both must keep the same order; names, columns and uniqueness are
 * all read from the shape found there.
 */
#include "pdb/Layout.h"

#include <string_view>

namespace pdb {

namespace {

constexpr std::array kObjectColumns{column::kExternalId, column::kViewableId};
constexpr std::array kValueColumns{column::kValue};
constexpr std::array kPropertyColumns{column::kEntityId, column::kAttributeId, column::kValueId};

struct Shape {
    char const* suffix;
    std::span<Column const> columnsAfterId;
    bool rowsAreUnique;
};

/// In the order of SqlTable.
constexpr std::array<Shape, kSqlTables.size()> kShapes{{
    {"_id", kObjectColumns, true},
    {"_attr", kAttributeColumns, true},
    {"_val", kValueColumns, true},
    {"_eav", kPropertyColumns, false},
}};

Shape const& ShapeOf(SqlTable table)
{
    return kShapes[static_cast<std::size_t>(table)];
}

sdb::ColumnDef DefOf(Column const& of, bool unique)
{
    // As a string_view, the name is compared by its characters and not by its address.
    std::string_view const name = of.name;
    bool const startsAtZero =
        name == column::kId.name || name == column::kFlags.name || name == column::kDisplayPrecision.name;
    // The id, flags and display precision get an Int64 zero here, the other columns an unset
    // value.
    return {of.name, of.type, startsAtZero ? sdb::Value::Int64(0) : sdb::Value(), unique};
}

} // namespace

std::span<Column const> ColumnsAfterId(SqlTable table)
{
    return ShapeOf(table).columnsAfterId;
}

std::string SqlTableName(std::string const& propertyTable, SqlTable table)
{
    // The table "props" has its properties in "_props_eav".
    return "_" + propertyTable + ShapeOf(table).suffix;
}

sdb::TableDef SqlTableDef(std::string const& propertyTable, SqlTable table)
{
    Shape const& shape = ShapeOf(table);
    sdb::TableDef def;
    def.SetName(SqlTableName(propertyTable, table).c_str());
    def.AppendColumn(DefOf(column::kId, shape.rowsAreUnique), true);
    // The id went in first, so each column lands at its `position`.
    for (Column const& next : shape.columnsAfterId)
        def.AppendColumn(DefOf(next, shape.rowsAreUnique), false);
    return def;
}

} // namespace pdb
