// A prepared SQLite statement, and the passage of values into and out of it.
#pragma once

#include "sdb/Value.h"

#include <memory>

struct sqlite3_stmt;

namespace sdb {

struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};

using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// Parameters count from 1. SQLite copies texts and blobs; a boolean is bound as 0 or 1, and Unset as NULL.
/// Answers SQLite's result code.
int BindValue(sqlite3_stmt* statement, int parameter, Value const& value);

/// Columns count from 0. A text is borrowed from the statement, a blob copied.
void ReadColumn(Value& value, sqlite3_stmt* statement, int column);

} // namespace sdb
