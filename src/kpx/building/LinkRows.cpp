/*
 * Writes the rows that tie the entities of related objects together. Ids are resolved through the
 * relation ends, and an object without an entity is passed over while the rest still get their
 * rows. The relation names used and the entities already given their own id are remembered across
 * calls, so one LinkRows should serve a whole run.
 */
#include "kpx/building/LinkRows.h"

#include "host/AECSourceTypeUtils.h"
#include "kpx/building/CategoryRows.h"
#include "toolkit/DomainData.h"

namespace QMX {

void LinkRows::WriteRelatedObjectLinks(RelationRecord const& record, UTF8String const& sourceId,
                                       LinkAttributes attributes)
{
    IObject const* const source = ends_.ObjectOf(sourceId);
    if (!source)
        return;
    UTF8String const name = ToUTF8(source->Name());
    for (UTF8String const& id : record.relatedObjectIds) {
        if (pdb::Id const entity = ends_.EntityOf(id)) {
            CategoryRows const rows(table_, entity, kIfcAttributes, record.visible);
            rows.AddText(attributes.id, source->Id());
            rows.AddUnlessEmpty(attributes.name, name);
        }
    }
}

void LinkRows::WriteSystemMembership(RelationRecord const& record)
{
    // Only a group whose source type is a system names itself on its members; other groups write
    // nothing here.
    IObject const* const group = ends_.ObjectOf(record.relatingObjectId);
    if (!group || !AECSourceTypeUtils::IFC::IsSystem(ExporterUtil::SourceTypeOf(group)))
        return;
    UTF8String const name = ToUTF8(group->Name());
    for (UTF8String const& id : record.relatedObjectIds) {
        if (pdb::Id const entity = ends_.EntityOf(id))
            CategoryRows(table_, entity, kIfcAttributes, record.visible).AddUnlessEmpty("IfcSystem", name);
    }
}

UTF8String LinkRows::UniqueRelationName(RelationRecord const& record)
{
    // Names are kept apart per entity, so two relations of one name on the same entity get
    // different categories and their rows do not mix.
    auto const [entry, isNew] = relationNames_.try_emplace(record.entityId);
    if (isNew)
        entry->second.SetDelimiter(u" ");
    return ToUTF8(entry->second.MakeUniqueName(record.name));
}

void LinkRows::WriteRelatedIdRows(RelationRecord const& record, std::size_t position,
                                  UTF8String const& category)
{
    if (position >= record.relatedObjectIds.size())
        return;
    UTF8String const& id = record.relatedObjectIds[position];
    pdb::Id const related = ends_.EntityOf(id);
    if (!related)
        return;

    // Numbers follow the place in the list, counted from 1. If the second of three objects has no
    // entity, the rows are "Related Id 1" and "Related Id 3".
    std::string const attribute = "Related Id " + std::to_string(position + 1);
    CategoryRows(table_, record.entityId, category, record.visible).AddText(attribute.c_str(), id);
    // The related entity gets its own id once, however many relations name it.
    if (entitiesWithRelatedId_.insert(related).second)
        ExporterUtil::AddTextRow(table_, related, {"Related Id"}, id);
}

} // namespace QMX
