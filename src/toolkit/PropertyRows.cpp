/*
 * Funnels the typed rows through AddRow, which alone tests for a null table, so the helpers pass
 * theirs on untested. GetOrAddTextValue goes to the table directly and has its own test.
 */
#include "toolkit/PropertyRows.h"

namespace QMX::ExporterUtil {

void AddRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef const& attribute,
            sdb::Value const& value)
{
    if (table)
        table->AddProperty(entity, table->GetOrAddAttribute(attribute), value);
}

void AddTextRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef const& attribute,
                UTF8String const& text)
{
    // The value borrows the characters, so `text` must stay alive and unchanged until the call
    // returns.
    AddRow(table, entity, attribute, sdb::Value::BorrowedString(text.CStr()));
}

void AddTextRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef const& attribute,
                std::u16string_view text)
{
    // The converted temporary lives to the end of this statement, and so through the whole nested
    // call that borrows it.
    AddTextRow(table, entity, attribute, ToUTF8(text));
}

void AddIntegerRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef attribute, std::int64_t value)
{
    // `attribute` is a copy, so the caller's definition keeps its own data type.
    attribute.data_type = pdb::AttributeDataType::Integer;
    AddRow(table, entity, attribute, sdb::Value::Int64(value));
}

void AddDoubleRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef attribute, double value)
{
    attribute.data_type = pdb::AttributeDataType::Double;
    AddRow(table, entity, attribute, sdb::Value::Double(value));
}

void AddBooleanRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef attribute, bool value)
{
    attribute.data_type = pdb::AttributeDataType::Boolean;
    AddRow(table, entity, attribute, sdb::Value::Bool(value));
}

pdb::Id GetOrAddTextValue(pdb::PropertyTable* table, UTF8String const& text)
{
    return table ? table->GetOrAddValue(sdb::Value::BorrowedString(text.CStr())) : 0;
}

} // namespace QMX::ExporterUtil
