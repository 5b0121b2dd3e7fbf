// Reading the files of a conversion back.
#pragma once

#include <cjson/cJSON.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

/// Null when the file is missing or is no JSON.
Json ReadJson(std::filesystem::path const& path);

/// Each row that the query answers, its columns joined by "|" as the sqlite3 shell prints them. Empty when
/// the database does not open or the query fails.
std::vector<std::string> Query(std::filesystem::path const& database, std::string const& sql);

/// The query for the values of an attribute: its data type, the value, and SQLite's type of the value.
std::string ValuesOf(std::string const& attribute);

/// Counts what does not hold, and says so on standard error.
class Expectations {
public:
    void Expect(bool holds, std::string const& what);
    bool AllHeld() const { return failures_ == 0; }

private:
    int failures_ = 0;
};
