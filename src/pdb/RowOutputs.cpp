// The outputs that have one entry for each row of an SQL table.

#include "pdb/Outputs.h"

#include "pdb/JsonText.h"
#include "pdb/Storage.h"

namespace pdb {

namespace {

// Every array is indexed by row id, and no row has the id 0.
constexpr char kOpenWithPlaceholder[] = "[0";
constexpr char kOpenVersion2[] = "[\"pdb version 2\"";
constexpr char kBeforeEntry[] = ",\n";
constexpr char kClose[] = "\n]";

/// Visits each row with the places of its table's columns.
template <typename Visit>
void ForEachRow(ExportContext const& context, SqlTable which, Writer const& output, Visit visit)
{
    Storage const& storage = context.table.SqlTables();
    sdb::Table& table = storage.Table(which);
    SelectScope const scope(table);
    table.Select(nullptr, column::kId.name, true);
    while (sdb::Row const* const row = table.Next())
        visit(*row, storage.Places(which));
    if (table.SelectFailed())
        throw FileWriterException::WriteFailed(output.Path());
}

void WriteEntry(Writer& writer, sdb::StringBuffer const& entry)
{
    writer.WriteString(kBeforeEntry);
    writer.Write(entry.Text(), entry.Length());
}

void FormatAttribute(sdb::StringBuffer& buffer, sdb::Row const& row, ColumnPlaces const& places)
{
    buffer.Clear();
    for (Column const& next : kAttributeColumns) {
        bool const isName = next.position == column::kName.position;
        buffer.AppendChar(isName ? '[' : ',');

        sdb::Value const& field = places.Of(row, next);
        if (next.type == sdb::ColumnType::Integer)
            AppendJSInt(buffer, field.AsInt64());
        else if (field.IsNull() && !isName)
            buffer.Append("null");
        else
            AppendJSString(buffer, field.AsText());
    }
    buffer.AppendChar(']');
}

} // namespace

void WriteAttributes(ExportContext const& context, Writer& writer)
{
    bool const version2 = context.version2 || context.table.SqlTables().Version() >= kVersion2;
    writer.WriteString(version2 ? kOpenVersion2 : kOpenWithPlaceholder);

    sdb::StringBuffer entry;
    ForEachRow(context, SqlTable::Attributes, writer, [&](sdb::Row const& row, ColumnPlaces const& places) {
        FormatAttribute(entry, row, places);
        WriteEntry(writer, entry);
    });
    writer.WriteString(kClose);
}

void WriteValues(ExportContext const& context, Writer& writer)
{
    writer.WriteString(kOpenWithPlaceholder);

    sdb::StringBuffer entry;
    ForEachRow(context, SqlTable::Values, writer, [&](sdb::Row const& row, ColumnPlaces const& places) {
        FormatJSValue(entry, places.Of(row, column::kValue), false);
        WriteEntry(writer, entry);
    });
    writer.WriteString(kClose);
}

void WriteIds(ExportContext const& context, Writer& ids, Writer* viewables)
{
    auto const writeToBoth = [&](char const* text) {
        ids.WriteString(text);
        if (viewables != nullptr)
            viewables->WriteString(text);
    };
    writeToBoth(kOpenWithPlaceholder);

    sdb::StringBuffer entry;
    ForEachRow(context, SqlTable::Objects, ids, [&](sdb::Row const& row, ColumnPlaces const& places) {
        FormatJSValue(entry, places.Of(row, column::kExternalId), false);
        WriteEntry(ids, entry);
        if (viewables != nullptr) {
            FormatJSValue(entry, places.Of(row, column::kViewableId), true);
            WriteEntry(*viewables, entry);
        }
    });
    writeToBoth(kClose);
}

} // namespace pdb
