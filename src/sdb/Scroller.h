#pragma once

#include "sdb/Database.h"
#include "sdb/Table.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace sdb {

/// Random access to the rows of a select, through their keys.
class Scroller {
public:
    /// Steps the source's current select to its end. The database must outlive the scroller.
    Scroller(Database& database, Table& source);
    virtual ~Scroller();

    virtual std::int64_t Count() const { return std::ssize(keys_); }

    /// Null for a position out of range. The row is valid until the next call.
    virtual Row* Get(std::int64_t position);

private:
    std::unique_ptr<Table> table_;
    Database& database_;
    std::vector<std::int64_t> keys_;
};

} // namespace sdb
