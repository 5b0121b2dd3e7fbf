#include "sdb/Statement.h"

#include <sqlite3.h>

namespace sdb {

namespace {

void ReadBlob(Value& value, sqlite3_stmt* statement, int column)
{
    // SQLite has no address for an empty blob, which must not turn into Null.
    if (void const* const bytes = sqlite3_column_blob(statement, column))
        value.SetBlob(bytes, sqlite3_column_bytes(statement, column), true);
    else
        value.SetBlob("", 0, true);
}

} // namespace

void FinalizeStatement::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

int BindValue(sqlite3_stmt* statement, int parameter, Value const& value)
{
    switch (value.Kind()) {
    case ValueType::Bool:
    case ValueType::Int64: return sqlite3_bind_int64(statement, parameter, value.AsInt64());
    case ValueType::Double: return sqlite3_bind_double(statement, parameter, value.AsDouble());
    case ValueType::String:
        return sqlite3_bind_text(statement, parameter, value.AsText(), -1, SQLITE_TRANSIENT);
    case ValueType::Blob:
        return sqlite3_bind_blob(statement, parameter, value.AsBlob().data(),
                                 static_cast<int>(value.AsBlob().size()), SQLITE_TRANSIENT);
    default: return sqlite3_bind_null(statement, parameter);
    }
}

void ReadColumn(Value& value, sqlite3_stmt* statement, int column)
{
    // One call locks the connection where asking for type and content would take two. The cell needs no
    // lock, since a table is used by one thread at a time.
    sqlite3_value* const cell = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER: value.SetInt64(sqlite3_value_int64(cell)); break;
    case SQLITE_FLOAT: value.SetDouble(sqlite3_value_double(cell)); break;
    case SQLITE_TEXT:
        value.SetString(reinterpret_cast<char const*>(sqlite3_column_text(statement, column)), false);
        break;
    case SQLITE_BLOB: ReadBlob(value, statement, column); break;
    case SQLITE_NULL: value.SetNull(); break;
    default: value.SetUnset();
    }
}

} // namespace sdb
