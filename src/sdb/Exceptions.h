// What misuse of the wrapper throws. Failures of SQLite itself are printed and answered instead.
#pragma once

#include <stdexcept>
#include <string>

namespace sdb {

class ColumnDefException : public std::runtime_error {
public:
    explicit ColumnDefException(std::string const& detail) : runtime_error("ColumnDefException: " + detail) {}
};

class TableDefException : public std::runtime_error {
public:
    explicit TableDefException(std::string const& detail) : runtime_error("TableDefException: " + detail) {}
};

class RowException : public std::runtime_error {
public:
    explicit RowException(std::string const& detail) : runtime_error("RowException: " + detail) {}
};

class TableException : public std::runtime_error {
public:
    explicit TableException(std::string const& detail) : runtime_error("TableException: " + detail) {}
};

class TableSQLiteException : public std::runtime_error {
public:
    explicit TableSQLiteException(std::string const& detail)
        : runtime_error("TableSQLiteException: " + detail)
    {}
};

[[noreturn]] inline void ThrowStringUtilException(std::string const& detail)
{
    throw std::runtime_error("StringUtilException: " + detail);
}

} // namespace sdb
