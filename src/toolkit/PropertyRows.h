// Single rows of a property table. Without a table nothing is written, and an id is answered 0.
//
//     AddTextRow(table, entity, {"Author", "Document"}, author);
//     AddDoubleRow(table, entity, {.name = "Mass", .data_type_context = "kilogram"}, mass);
#pragma once

#include "host/Strings.h"
#include "pdb/PropertyTable.h"

namespace QMX::ExporterUtil {

/// Finds or adds the attribute, just as it is given.
void AddRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef const& attribute,
            sdb::Value const& value);

/// These keep the attribute's data type, which is String unless it says otherwise. An empty text is stored.
void AddTextRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef const& attribute,
                UTF8String const& text);
void AddTextRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef const& attribute,
                std::u16string_view text);

/// These give the attribute the data type of the value.
void AddIntegerRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef attribute,
                   std::int64_t value);
void AddDoubleRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef attribute, double value);
void AddBooleanRow(pdb::PropertyTable* table, pdb::Id entity, pdb::AttributeDef attribute, bool value);

pdb::Id GetOrAddTextValue(pdb::PropertyTable* table, UTF8String const& text);

constexpr pdb::AttributeFlags FlagsOf(bool visible)
{
    return visible ? pdb::AttributeFlags::None : pdb::AttributeFlags::Hidden;
}

} // namespace QMX::ExporterUtil
