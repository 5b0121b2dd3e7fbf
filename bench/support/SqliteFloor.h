// The least that a property database can cost: what bare SQLite takes for the same rows.
#pragma once

#include <filesystem>

namespace bench {

/// The time that prepared statements take to create a file with the schema and pragmas of a finished
/// property database, insert its rows in one transaction, and read every row once. The rows are loaded
/// beforehand, so no id is looked up and nothing is formatted. Throws when SQLite fails.
double SqliteFloorSeconds(std::filesystem::path const& finishedDatabase);

} // namespace bench
