/*
 * Holds what a table can do without knowing its driver: it keeps the definition and builds scans
 * on the virtual selects. A scan narrows the columns to one, selects, and steps `Next` until null.
 * It therefore uses the table's single select, and leaves all columns chosen afterwards.
 */
#include "sdb/Table.h"

#include "sdb/Exceptions.h"

#include <vector>

namespace sdb {

Table::Table(TableDef const* def)
{
    if (def != nullptr)
        def_ = *def;
}

TableDef const& Table::Def() const
{
    if (!def_)
        throw TableException("Def failed (_ri not set)");
    return *def_;
}

std::int64_t Table::Append(Row const& row)
{
    std::int64_t key = 0;
    return Insert(row, &key, true) ? key : 0;
}

template <typename Visit>
void Table::ForEachValue(char const* column, char const* filter, Visit visit)
{
    int const position = Def().FindColumn(column);
    if (position == kNoPosition)
        return;

    SetColumns({&position, 1});
    Select(filter, nullptr, true);
    while (Row const* const row = Next())
        visit(row->Field(position));
    SetColumns({});
}

void Table::GetRange(Value& min, Value& max, char const* column, char const* filter)
{
    min.SetNull();
    max.SetNull();
    ForEachValue(column, filter, [&](Value const& value) {
        if (value.IsNull())
            return;
        // A Null minimum means that no value has come yet, so the first one sets both. From 5, 2,
        // 9 come 5 and 5, then 2 and 5, then 2 and 9.
        if (min.IsNull())
            min = max = value;
        else if (value < min)
            min = value;
        else if (max < value)
            max = value;
    });
}

void Table::GetDistinctValues(std::set<Value>& values, char const* column, bool includeNulls,
                              char const* filter)
{
    ForEachValue(column, filter, [&](Value const& value) {
        if (includeNulls || !value.IsNull())
            values.insert(value);
    });
}

void Table::SetColumnMask(std::span<bool const> mask)
{
    // The mask true, false, true becomes positions 0 and 2. A mask without a true gives an empty
    // list, which chooses all columns.
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(mask); ++i) {
        if (mask[i])
            positions.push_back(i);
    }
    SetColumns(positions);
}

} // namespace sdb
