/*
 * Reads a conversion's output for the checks and keeps count of what does not hold. JSON becomes a
 * tree that frees itself, and database rows become texts joined with "|". A file that cannot be
 * read gives null or no rows instead of an exception, so the failure shows in the comparison that
 * follows.
 */
#include "Reading.h"

#include <sqlite3.h>

#include <fstream>
#include <iostream>
#include <sstream>

Json ReadJson(std::filesystem::path const& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return {cJSON_Parse(text.str().c_str()), cJSON_Delete};
}

std::vector<std::string> Query(std::filesystem::path const& database, std::string const& sql)
{
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(nullptr, sqlite3_close);
    sqlite3* opened = nullptr;
    int const status = sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a connection even when opening fails, and it must be closed too, so it
    // is owned before the status is tested.
    connection.reset(opened);
    // Declared after the connection so that it is finalized first; sqlite3_close refuses while a
    // statement is open.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(nullptr, sqlite3_finalize);
    sqlite3_stmt* prepared = nullptr;
    if (status != SQLITE_OK || sqlite3_prepare_v2(opened, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        return {};
    statement.reset(prepared);

    std::vector<std::string> rows;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            auto const* const text = reinterpret_cast<char const*>(sqlite3_column_text(prepared, column));
            row += (column == 0 ? "" : "|") + std::string(text != nullptr ? text : "");
        }
        rows.push_back(row);
    }
    return rows;
}

std::string ValuesOf(std::string const& attribute)
{
    // Gives a row for each use of the attribute, so four legs that share one stored value still
    // give four rows.
    std::string const query = "SELECT a.data_type, v.value, typeof(v.value) FROM _objects_eav e"
                              " JOIN _objects_attr a ON a.id = e.attribute_id"
                              " JOIN _objects_val v ON v.id = e.value_id WHERE a.name = '";
    return query + attribute + "'";
}

void Expectations::Expect(bool holds, std::string const& what)
{
    if (holds)
        return;
    ++failures_;
    std::cerr << "Not as the guide says: " << what << '\n';
}
