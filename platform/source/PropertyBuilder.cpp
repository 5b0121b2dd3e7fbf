/*
 * Builds properties and hands them to one database. The named methods make up an id, wrap their
 * arguments in the host's property type and go through Add to Store, which applies the details and
 * passes ownership on. The id that comes back can serve as a member or an attribute in a later
 * call.
 */
#include "source/PropertyBuilder.h"

namespace source {

using QMX::IdSet;
using QMX::ToUTF16;
using QMX::UTF8String;

QMX::ValueIdSet MakeValueIds(IdSet const& ids, QMX::IdTypeEnum type)
{
    std::vector<QMX::ValueId> values;
    values.reserve(ids.Size());
    for (UTF8String const& id : ids)
        values.emplace_back(id, type);
    return QMX::ValueIdSet(std::move(values));
}

UTF8String PropertyBuilder::Single(std::string_view name, AnyValue const& value, Details const& details)
{
    return Add(QMX::PropertySingle(NewId(), ToUTF16(name), value), details);
}

UTF8String PropertyBuilder::Set(std::string_view name, IdSet const& memberIds, Details const& details)
{
    return Add(QMX::PropertySet(NewId(), ToUTF16(name), MakeValueIds(memberIds)), details);
}

UTF8String PropertyBuilder::SetOf(std::string_view name, std::vector<Entry> const& entries,
                                  Details const& details)
{
    // The members go in first and take the lower numbers: in a fresh builder two entries become p1
    // and p2, and the set p3. The details go to the set alone.
    IdSet memberIds;
    for (Entry const& entry : entries)
        memberIds.AddWithoutUniquenessCheck(Single(entry.name, entry.value));
    return Set(name, memberIds, details);
}

UTF8String PropertyBuilder::Table(std::string_view name, std::vector<std::string_view> const& columns,
                                  std::vector<std::vector<AnyValue>> const& rows, Details const& details)
{
    std::vector<QMX::UTF16String> columnNames(columns.size());
    std::ranges::transform(columns, columnNames.begin(), ToUTF16);

    std::vector<QMX::PropertyTable::Row> cells;
    cells.reserve(rows.size());
    for (std::vector<AnyValue> const& row : rows)
        cells.emplace_back(row.begin(), row.end());
    return Add(QMX::PropertyTable(NewId(), ToUTF16(name), std::move(columnNames), std::move(cells)), details);
}

UTF8String PropertyBuilder::Relation(std::string_view name, UTF8String const& relatingId,
                                     IdSet const& relatedIds, IdSet const& attributeIds,
                                     Details const& details)
{
    QMX::ValueId const relating(relatingId);
    // Related ids are marked as objects, while attribute ids keep the default type, property.
    QMX::ValueIdSet const related = MakeValueIds(relatedIds, QMX::IdTypeEnum::Object);
    if (attributeIds.IsEmpty())
        return Add(QMX::PropertyRelation(NewId(), ToUTF16(name), relating, related), details);
    return Add(QMX::PropertyRelationWithAttributes(NewId(), ToUTF16(name), relating, related,
                                                   MakeValueIds(attributeIds)),
               details);
}

UTF8String PropertyBuilder::NewId()
{
    // The count belongs to the builder, so two builders on one database would both begin at p1.
    return "p" + std::to_string(++lastNumber_);
}

UTF8String PropertyBuilder::Store(std::unique_ptr<QMX::IProperty> property, Details const& details)
{
    // Copied first, since the move below leaves the pointer null.
    UTF8String id = property->Id();
    // Default details are not applied, so a property that came through Add with details of its own
    // keeps them.
    if (details != Details())
        property->SetDetails(details);
    database_.AddProperty(std::move(property));
    return id;
}

} // namespace source
