#include "sdb/Sql.h"

#include <vector>

namespace sdb::sql {

namespace {

char const* TypeWord(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
    case ColumnType::Text: return "TEXT";
    default: return "BLOB";
    }
}

void Start(StringBuffer& sql, std::string const& words, char const* table)
{
    sql.Clear();
    sql.Append(words);
    sql.AppendDQuoted(table);
}

char const* Finish(StringBuffer& sql, char const* ending = ";")
{
    sql.Append(ending);
    return sql.Text();
}

void AppendFilter(StringBuffer& sql, char const* keyword, char const* filter)
{
    if (IsGiven(filter)) {
        sql.Append(keyword);
        sql.Append(filter);
    }
}

template <typename Items, typename AppendItem>
void AppendList(StringBuffer& sql, Items const& items, AppendItem appendItem)
{
    char const* separator = "";
    for (auto const& item : items) {
        sql.Append(separator);
        appendItem(item);
        separator = ",";
    }
}

void AppendNames(StringBuffer& sql, TableDef const& table, std::span<int const> positions)
{
    AppendList(sql, positions, [&](int position) { sql.AppendDQuoted(table.Column(position).Name()); });
}

void AppendDeclaration(StringBuffer& sql, ColumnDef const& column)
{
    sql.AppendDQuoted(column.Name());
    sql.AppendChar(' ');
    sql.Append(TypeWord(column.Type()));
}

template <typename Predicate>
std::vector<int> PositionsWhere(TableDef const& table, Predicate holds)
{
    std::vector<int> positions;
    for (int i = 0; i < table.ColumnCount(); ++i) {
        if (holds(i))
            positions.push_back(i);
    }
    return positions;
}

void StartInsert(StringBuffer& sql, TableDef const& table, std::span<int const> positions,
                 std::size_t rowCount)
{
    Start(sql, "INSERT INTO ", table.Name());
    sql.Append(" (");
    AppendNames(sql, table, positions);
    sql.Append(") VALUES");
    for (std::size_t row = 0; row < rowCount; ++row) {
        sql.Append(row == 0 ? "(" : ",(");
        AppendList(sql, positions, [&](int) { sql.AppendChar('?'); });
        sql.AppendChar(')');
    }
}

} // namespace

std::string ColumnList(TableDef const& table, std::span<int const> positions)
{
    if (positions.empty())
        return " NULL "; // SQL has no select of nothing.

    StringBuffer list;
    list.AppendChar(' ');
    AppendNames(list, table, positions);
    return Finish(list, " ");
}

char const* CreateTable(StringBuffer& sql, TableDef const& table)
{
    std::vector<int> const unique = PositionsWhere(
        table, [&](int i) { return table.Column(i).IsUnique() && i != table.PrimaryKeyPosition(); });

    Start(sql, "CREATE TABLE ", table.Name());
    sql.AppendChar('(');
    for (int i = 0; i < table.ColumnCount(); ++i) {
        if (i > 0)
            sql.AppendChar(',');
        AppendDeclaration(sql, table.Column(i));
        if (i == table.PrimaryKeyPosition())
            sql.Append(" PRIMARY KEY");
        else if (unique.size() == 1 && unique.front() == i)
            sql.Append(" UNIQUE");
    }
    if (unique.size() > 1) {
        sql.Append(", UNIQUE(");
        AppendNames(sql, table, unique);
        sql.AppendChar(')');
    }
    return Finish(sql, ");");
}

char const* AddColumn(StringBuffer& sql, TableDef const& table, ColumnDef const& column)
{
    Start(sql, "ALTER TABLE ", table.Name());
    sql.Append(" ADD COLUMN ");
    AppendDeclaration(sql, column);
    return Finish(sql);
}

char const* Select(StringBuffer& sql, char const* table, std::string const& columnList, char const* filter,
                   char const* orderColumn, bool ascending)
{
    Start(sql, "select" + columnList + "from ", table);
    AppendFilter(sql, " where ", filter);
    if (IsGiven(orderColumn)) {
        sql.Append(" ORDER BY ");
        sql.AppendDQuoted(orderColumn);
        sql.Append(ascending ? " ASC" : " DESC");
    }
    return Finish(sql);
}

char const* SelectWhereEquals(StringBuffer& sql, char const* table, std::string const& columnList,
                              char const* column)
{
    Start(sql, "select" + columnList + "from ", table);
    sql.Append(" where ");
    sql.AppendDQuoted(column);
    return Finish(sql, "=?;");
}

char const* Count(StringBuffer& sql, char const* table, char const* filter, bool exact)
{
    return Select(sql, table, exact || IsGiven(filter) ? " count(*) " : " max(rowid) ", filter);
}

char const* Insert(StringBuffer& sql, TableDef const& table, bool returningKey)
{
    StartInsert(sql, table, PositionsWhere(table, [](int) { return true; }), 1);
    if (returningKey) {
        sql.Append(" RETURNING ");
        sql.AppendDQuoted(table.PrimaryKeyColumn().Name());
    }
    return Finish(sql);
}

char const* InsertWithoutKeys(StringBuffer& sql, TableDef const& table, std::size_t rowCount)
{
    StartInsert(sql, table, PositionsWhere(table, [&](int i) { return i != table.PrimaryKeyPosition(); }),
                rowCount);
    return Finish(sql);
}

char const* Update(StringBuffer& sql, char const* table, std::span<char const* const> columns,
                   char const* filter)
{
    Start(sql, "UPDATE ", table);
    sql.Append(" SET ");
    AppendList(sql, columns, [&](char const* column) {
        sql.AppendDQuoted(column);
        sql.Append("=?");
    });
    AppendFilter(sql, " WHERE ", filter);
    return Finish(sql);
}

char const* Delete(StringBuffer& sql, char const* table, char const* filter)
{
    Start(sql, "DELETE FROM ", table);
    AppendFilter(sql, " WHERE ", filter);
    return Finish(sql);
}

std::string KeyEquals(TableDef const& table, std::string const& operand)
{
    StringBuffer filter;
    filter.AppendDQuoted(table.PrimaryKeyColumn().Name());
    filter.AppendChar('=');
    return Finish(filter, operand.c_str());
}

} // namespace sdb::sql
