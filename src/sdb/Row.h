#pragma once

#include "sdb/Value.h"

#include <cstdint>
#include <vector>

namespace sdb {

class Table;
class TableDef;

/// One value for each column of a definition, which the row borrows. A row that belongs to a table reads
/// an Unset field from the table's current select when it is first asked for. Misuse throws `RowException`.
class Row {
public:
    Row() = default;

    /// A copy has read every field, and borrows no text.
    Row(Row const& other) { *this = other; }
    Row& operator=(Row const& other);

    void Initialize(Table* table);

    /// Makes a row for writing.
    void Initialize(TableDef const* def);

    int FieldCount() const { return static_cast<int>(fields_.size()); }

    Value& Field(int position) { return Load(position); }
    Value const& Field(int position) const { return Load(position); }
    Value& Field(char const* column);
    Value const& Field(char const* column) const;

    /// The field without reading it from the table.
    Value& FieldAsIs(int position) { return At(position); }

    /// The primary key; 0 when the definition has none.
    std::int64_t Key() const;

    /// Makes every field Unset.
    void Reset();

    /// Makes the fields Unset that borrow their bytes, for when those are about to go.
    void ResetBorrowedFields();

    TableDef const& Def() const;

private:
    [[noreturn]] static void ThrowNoSuchColumn();
    void ReadFromTable(int position) const;

    Value& At(int position) const
    {
        if (position < 0 || position >= FieldCount())
            ThrowNoSuchColumn();
        return fields_[position];
    }

    Value& Load(int position) const
    {
        Value& field = At(position);
        if (field.IsUnset() && table_ != nullptr)
            ReadFromTable(position);
        return field;
    }

    mutable std::vector<Value> fields_;
    TableDef const* def_ = nullptr;
    Table* table_ = nullptr;
};

} // namespace sdb
