#include "sdb/Scroller.h"

#include <utility>

namespace sdb {

Scroller::Scroller(Database& database, Table& source)
    : table_(database.OpenTable(&source)), database_(database)
{
    while (Row const* const row = source.Next())
        keys_.push_back(row->Key());
}

Scroller::~Scroller()
{
    database_.CloseTable(std::move(table_));
}

Row* Scroller::Get(std::int64_t position)
{
    if (position < 0 || position >= Count())
        return nullptr;
    return table_->SelectByKey(keys_[position]);
}

} // namespace sdb
