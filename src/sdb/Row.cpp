#include "sdb/Row.h"

#include "sdb/Exceptions.h"
#include "sdb/Table.h"
#include "sdb/TableDef.h"

namespace sdb {

Row& Row::operator=(Row const& other)
{
    if (this == &other)
        return *this;

    if (def_ != other.def_) {
        def_ = other.def_;
        table_ = nullptr;
    }
    fields_.resize(other.fields_.size());
    for (int i = 0; i < FieldCount(); ++i)
        fields_[i] = other.Field(i);
    return *this;
}

void Row::Initialize(Table* table)
{
    if (table == nullptr)
        throw RowException("Initialize failed (table not set)");
    Initialize(&table->Def());
    table_ = table;
}

void Row::Initialize(TableDef const* def)
{
    if (def == nullptr)
        throw RowException("Initialize failed (ri not set)");
    def_ = def;
    table_ = nullptr;
    fields_.resize(def->ColumnCount());
    Reset();
}

Value& Row::Field(char const* column)
{
    return Load(Def().FindColumn(column));
}

Value const& Row::Field(char const* column) const
{
    return Load(Def().FindColumn(column));
}

std::int64_t Row::Key() const
{
    return Def().HasPrimaryKey() ? Field(def_->PrimaryKeyPosition()).AsInt64() : 0;
}

void Row::Reset()
{
    for (Value& field : fields_)
        field.SetUnset();
}

void Row::ResetBorrowedFields()
{
    for (Value& field : fields_) {
        if (field.IsBorrowed())
            field.SetUnset();
    }
}

TableDef const& Row::Def() const
{
    if (def_ == nullptr)
        throw RowException("Def failed (ri not set)");
    return *def_;
}

void Row::ThrowNoSuchColumn()
{
    throw RowException("Field failed (no such column)");
}

void Row::ReadFromTable(int position) const
{
    table_->ReadField(fields_[position], position);
}

} // namespace sdb
