/*
 * Loads a property database into memory and answers questions about its entities. The constructor
 * reads the entities first and then their rows, refusing rows with dangling references; after
 * that, the lookups work on `externalIds_` and `rows_` without touching the file. Most lookups
 * build on one another: `Row` and `Values` filter through `Rows`, and names and links are read
 * through `Values`. `Query` is independent of the reader and runs any statement on a file.
 */
#include "support/PropertyReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace support {

namespace {

// In the "category/name" form, so that an attribute called "name" in another category does not
// count.
constexpr char kNameAttribute[] = "__name__/name";

// The left joins keep rows whose attribute or value does not exist, with 0 in the second column,
// so that the constructor can report them; inner joins would drop them silently. `PropertyAt`
// reads the columns by number, so the two must change together. Sorting by `e.id` makes the order
// of rows definite.
constexpr char kSelectRows[] = R"(
    select e.entity_id, a.id is not null and v.id is not null,
           a.category, a.name, a.display_name, a.data_type, a.flags, a.data_type_context, v.value,
           a.description, a.display_precision, a.brask_parameter
    from _objects_eav e
    left join _objects_attr a on a.id = e.attribute_id
    left join _objects_val v on v.id = e.value_id
    order by e.id)";

// Takes the length from SQLite, so zero bytes inside a text survive. NULL and an empty value both
// give an empty string; where the difference matters, use `ValueAt`.
std::string TextAt(sqlite3_stmt* row, int column)
{
    auto const* const bytes = static_cast<char const*>(sqlite3_column_blob(row, column));
    return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

// Goes by the type of the stored value, which in SQLite may differ from row to row within one
// column. NULL takes the default branch.
StoredValue ValueAt(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    case SQLITE_TEXT: return TextAt(row, column);
    case SQLITE_BLOB: return StoredValue::Blob{TextAt(row, column)};
    default: return {};
    }
}

// The numbers are the positions in `kSelectRows`. A NULL in one of the integer columns reads as 0.
PropertyRow PropertyAt(sqlite3_stmt* row)
{
    return {.category = TextAt(row, 2),
            .name = TextAt(row, 3),
            .displayName = TextAt(row, 4),
            .type = sqlite3_column_int(row, 5),
            .flags = sqlite3_column_int(row, 6),
            .context = TextAt(row, 7),
            .value = ValueAt(row, 8),
            .description = TextAt(row, 9),
            .precision = sqlite3_column_int(row, 10),
            .braskParameter = TextAt(row, 11)};
}

// Calls `visit` for each row of the first statement in `sql`. The row is valid only during that
// call, so visitors copy what they keep.
void ForEachRow(std::filesystem::path const& file, char const* sql,
                std::function<void(sqlite3_stmt*)> const& visit)
{
    sqlite3* connection = nullptr;
    // Read-only, so a missing file is not created. The result needs no check here: no statement
    // can be prepared on a connection that failed to open, and the throw at the end covers that.
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> const closer(connection, sqlite3_close);

    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    // Declared after `closer` and so destroyed before it, also when `visit` throws;
    // `sqlite3_close` refuses while a statement is still open.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> const finalizer(statement, sqlite3_finalize);

    // Without a statement the loop is skipped and `result` keeps the answer of the preparation.
    // Anything but SQLITE_DONE, such as an error halfway through the rows, therefore ends in the
    // exception.
    while (statement != nullptr && (result = sqlite3_step(statement)) == SQLITE_ROW)
        visit(statement);
    if (result != SQLITE_DONE)
        throw std::runtime_error("cannot read " + file.string() + ": " + sqlite3_errmsg(connection));
}

} // namespace

std::vector<std::vector<StoredValue>> Query(std::filesystem::path const& file, std::string const& sql)
{
    std::vector<std::vector<StoredValue>> rows;
    ForEachRow(file, sql.c_str(), [&](sqlite3_stmt* row) {
        rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(row); ++i)
            rows.back().push_back(ValueAt(row, i));
    });
    return rows;
}

// Integers beyond 2^53 may be rounded.
double StoredValue::Number() const
{
    return std::holds_alternative<double>(content_) ? std::get<double>(content_)
                                                    : static_cast<double>(Integer());
}

// Compares an integer with a real by number, so 3 equals 3.0, which the variant alone would call
// different. Two integers are still compared exactly, and the text "3" equals neither.
bool operator==(StoredValue const& a, StoredValue const& b)
{
    auto const isIntegerAndReal = [](StoredValue const& first, StoredValue const& second) {
        return std::holds_alternative<std::int64_t>(first.content_) &&
               std::holds_alternative<double>(second.content_);
    };
    return isIntegerAndReal(a, b) || isIntegerAndReal(b, a) ? a.Number() == b.Number()
                                                            : a.content_ == b.content_;
}

std::ostream& operator<<(std::ostream& out, StoredValue const& value)
{
    if (value.IsNull())
        return out << "NULL";
    // Quoted, so that the text "3" and the number 3 look different in a failure message.
    if (value.IsText())
        return out << std::quoted(value.Text());
    if (auto const* const blob = std::get_if<StoredValue::Blob>(&value.content_))
        return out << "blob " << std::quoted(blob->bytes);
    // 17 digits tell any two doubles apart: 0.1 is shown as 0.10000000000000001.
    if (auto const* const real = std::get_if<double>(&value.content_))
        return out << std::setprecision(17) << *real;
    return out << value.Integer();
}

std::ostream& operator<<(std::ostream& out, PropertyRow const& row)
{
    return out << row.category << '/' << row.name << " = " << row.value << " (display name "
               << std::quoted(row.displayName) << ", type " << row.type << ", flags " << row.flags
               << ", context " << std::quoted(row.context) << ", description " << std::quoted(row.description)
               << ", precision " << row.precision << ", parameter " << std::quoted(row.braskParameter) << ')';
}

PropertyReader::PropertyReader(std::filesystem::path const& file)
{
    // Entities come before rows, so that each row can be checked against them. An entity without
    // rows is still known.
    ForEachRow(file, "select id, external_id from _objects_id",
               [this](sqlite3_stmt* row) { externalIds_[sqlite3_column_int64(row, 0)] = TextAt(row, 1); });
    ForEachRow(file, kSelectRows, [this](sqlite3_stmt* row) {
        Id const entity = sqlite3_column_int64(row, 0);
        // Fails the whole load, since a dangling reference means that the file itself is wrong.
        if (!HasEntity(entity) || sqlite3_column_int(row, 1) == 0)
            throw std::runtime_error("the row \"" + TextAt(row, 3) + "\" of entity " +
                                     std::to_string(entity) + " refers to an id that does not exist");
        rows_[entity].push_back(PropertyAt(row));
    });
}

// 0 stands for no match.
PropertyReader::Id PropertyReader::FindByExternalId(std::string_view externalId) const
{
    auto const found =
        std::ranges::find_if(externalIds_, [&](auto const& entry) { return entry.second == externalId; });
    return found != externalIds_.end() ? found->first : 0;
}

PropertyReader::Id PropertyReader::FindByName(std::string_view name) const
{
    std::vector<Id> const all = FindAllByName(name);
    return all.empty() ? 0 : all.front();
}

std::vector<PropertyReader::Id> PropertyReader::FindAllByName(std::string_view name) const
{
    std::vector<Id> found;
    for (auto const& [entity, externalId] : externalIds_) {
        // An entity with several name rows is found by any of them, though listed once; `Name`
        // returns the first only.
        if (std::ranges::count(Values(entity, kNameAttribute), StoredValue(std::string(name))) > 0)
            found.push_back(entity);
    }
    return found;
}

std::vector<PropertyRow> const& PropertyReader::Rows(Id entity) const
{
    // Shared by all entities without rows, so that the returned reference stays valid and a lookup
    // adds nothing to `rows_`.
    static std::vector<PropertyRow> const none;
    auto const found = rows_.find(entity);
    return found != rows_.end() ? found->second : none;
}

// Accepts a bare name, which matches in every category, or "category/name". For a row "Width" in
// category "Size", both "Width" and "Size/Width" match.
std::vector<PropertyRow> PropertyReader::Rows(Id entity, std::string_view attribute) const
{
    std::vector<PropertyRow> rows;
    for (PropertyRow const& row : Rows(entity)) {
        if (row.name == attribute || row.category + '/' + row.name == attribute)
            rows.push_back(row);
    }
    return rows;
}

std::vector<StoredValue> PropertyReader::Values(Id entity, std::string_view attribute) const
{
    std::vector<StoredValue> values;
    for (PropertyRow const& row : Rows(entity, attribute))
        values.push_back(row.value);
    return values;
}

// Insists on exactly one row, so a property written twice fails just as a missing one does; the
// message gives the count.
PropertyRow PropertyReader::Row(Id entity, std::string_view attribute) const
{
    std::vector<PropertyRow> const rows = Rows(entity, attribute);
    if (rows.size() != 1)
        throw std::runtime_error("entity " + std::to_string(entity) + " has " + std::to_string(rows.size()) +
                                 " rows of " + std::string(attribute));
    return rows.front();
}

std::string PropertyReader::Name(Id entity) const
{
    std::vector<StoredValue> const names = Values(entity, kNameAttribute);
    return names.empty() ? std::string() : names.front().Text();
}

// Gives one target for each row, in row order and with duplicates kept. Whether a target exists is
// not checked.
std::vector<PropertyReader::Id> PropertyReader::Links(Id entity, std::string_view attribute) const
{
    // An id shares its value row with an equal real that came first.
    std::vector<Id> targets;
    // `Number` reads either form, so a stored 12.0 gives the id 12.
    for (StoredValue const& value : Values(entity, attribute))
        targets.push_back(static_cast<Id>(value.Number()));
    return targets;
}

} // namespace support
