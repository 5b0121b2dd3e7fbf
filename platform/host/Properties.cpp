/*
 * Out-of-line members of properties and tables, including the empty details that properties
 * without their own share.
 */
#include "host/Properties.h"

namespace QMX {

PropertyDetails const IProperty::kNoDetails;

UTF8String IProperty::ToString() const
{
    return ToUTF8(name_);
}

void IProperty::SetDetails(PropertyDetails details)
{
    // Replaces the whole set, so references obtained earlier from Label() or TypeId() may dangle.
    details_ = std::make_shared<PropertyDetails const>(std::move(details));
}

UTF16String const& PropertyTable::NameAt(std::size_t column) const
{
    return column < ColumnCount() ? columnNames_[column] : UTF16String::Empty();
}

IValue const* PropertyTable::ValueAt(std::size_t row, std::size_t column) const
{
    // Tested against the row's own length, since rows may be shorter than the column list.
    return row < RowCount() && column < rows_[row].size() ? rows_[row][column].get() : nullptr;
}

} // namespace QMX
