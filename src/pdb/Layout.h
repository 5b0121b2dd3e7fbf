// The four SQL tables behind a property table. Viewers read them, so names, order and types are fixed.
#pragma once

#include "sdb/TableDef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace pdb {

enum class SqlTable { Objects, Attributes, Values, Properties };

inline constexpr std::array kSqlTables{SqlTable::Objects, SqlTable::Attributes, SqlTable::Values,
                                       SqlTable::Properties};

/// From this version on, the rows of a DbKey attribute hold an entity id in place of a value id.
constexpr std::int32_t kVersion2 = 2;

struct Column {
    int position;
    char const* name;
    sdb::ColumnType type;
};

/// A column's position is its place in a new file. An older file lacks the viewable, or the attribute columns
/// after the description; those that it got later stand at the end, in order of name, so a file's columns are
/// found by their names (`ColumnPlaces`).
namespace column {

constexpr Column kId{0, "id", sdb::ColumnType::Integer};

constexpr Column kExternalId{1, "external_id", sdb::ColumnType::Blob};
constexpr Column kViewableId{2, "viewable_id", sdb::ColumnType::Blob};

constexpr Column kName{1, "name", sdb::ColumnType::Text};
constexpr Column kCategory{2, "category", sdb::ColumnType::Text};
constexpr Column kDataType{3, "data_type", sdb::ColumnType::Integer};
constexpr Column kDataTypeContext{4, "data_type_context", sdb::ColumnType::Text};
constexpr Column kDescription{5, "description", sdb::ColumnType::Text};
constexpr Column kDisplayName{6, "display_name", sdb::ColumnType::Text};
constexpr Column kFlags{7, "flags", sdb::ColumnType::Integer};
constexpr Column kDisplayPrecision{8, "display_precision", sdb::ColumnType::Integer};
constexpr Column kBraskParameter{9, "brask_parameter", sdb::ColumnType::Text};

constexpr Column kValue{1, "value", sdb::ColumnType::Blob};

constexpr Column kEntityId{1, "entity_id", sdb::ColumnType::Integer};
constexpr Column kAttributeId{2, "attribute_id", sdb::ColumnType::Integer};
constexpr Column kValueId{3, "value_id", sdb::ColumnType::Integer};

} // namespace column

/// The columns of the attribute table after its id.
inline constexpr std::array kAttributeColumns{
    column::kName,          column::kCategory,    column::kDataType, column::kDataTypeContext,
    column::kDescription,   column::kDisplayName, column::kFlags,    column::kDisplayPrecision,
    column::kBraskParameter};

/// The most columns that a table of a new file has, its id included.
constexpr std::size_t kMostColumns = 1 + kAttributeColumns.size();

/// The columns of the table after its id, in the order of a new file.
std::span<Column const> ColumnsAfterId(SqlTable table);

std::string SqlTableName(std::string const& propertyTable, SqlTable table);
sdb::TableDef SqlTableDef(std::string const& propertyTable, SqlTable table);

} // namespace pdb
