#pragma once

#include "sdb/Value.h"

#include <cstdint>
#include <string>

namespace sdb {

enum class ColumnType : std::int32_t {
    Untyped = 0, ///< Declared as BLOB.
    Integer = 1,
    Real = 2,
    Text = 3,
    Blob = 4, ///< Keeps each value in the storage class in which it was bound.
};

/// A null name throws `ColumnDefException`.
class ColumnDef {
public:
    ColumnDef() = default;
    ColumnDef(char const* name, ColumnType type, Value const& value, bool unique);

    void Initialize(char const* name, ColumnType type, Value const& value, bool unique);
    void SetValue(Value const& value) { value_ = value; }

    char const* Name() const { return name_.c_str(); }
    ColumnType Type() const { return type_; }

    /// Travels with the column, and never reaches SQL.
    Value const& GetValue() const { return value_; }

    /// Whether the column takes part in its table's one uniqueness constraint.
    bool IsUnique() const { return unique_; }

private:
    std::string name_;
    ColumnType type_ = ColumnType::Untyped;
    Value value_;
    bool unique_ = false;
};

} // namespace sdb
