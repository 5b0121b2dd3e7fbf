#include "sdb/ColumnDef.h"

#include "sdb/Exceptions.h"

namespace sdb {

ColumnDef::ColumnDef(char const* name, ColumnType type, Value const& value, bool unique)
{
    if (name == nullptr)
        throw ColumnDefException("Constructor failed (name not set)");
    Initialize(name, type, value, unique);
}

void ColumnDef::Initialize(char const* name, ColumnType type, Value const& value, bool unique)
{
    if (name == nullptr)
        throw ColumnDefException("Initialize failed (name not set)");
    name_ = name;
    type_ = type;
    value_ = value;
    unique_ = unique;
}

} // namespace sdb
