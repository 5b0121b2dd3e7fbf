/*
 * Sorts groups by their source type and writes the rows of a single group. Its members become
 * properties in the universe's database, are gathered into a temporary set, and go through the
 * property translator ahead of the group's own properties.
 */
#include "kpx/building/Groups.h"

#include "host/PropertyDatabase.h"
#include "host/Structure.h"
#include "host/Universe.h"
#include "toolkit/DomainData.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/PropertyTranslator.h"

namespace QMX {
namespace {

using ExporterUtil::FindObject;

/// A set can only hold properties, so each member gets one under its own id.
ValueIdSet AddMemberProperties(IGroup const& group, ObjectRegistry const& registry,
                               PropertyDatabase& database)
{
    ValueIdSet properties;
    for (UTF8String const& id : group.MemberIds()) {
        IObject const* const member = FindObject(registry, id);
        if (!member)
            continue;
        // A property that already has this id is left alone. Either way the id goes into the set
        // below, so it refers to a property that the database holds.
        if (!database.FindProperty(id))
            database.AddProperty(
                std::make_unique<PropertySingle>(id, member->Name(), std::make_shared<ValueId>(id)));
        properties.Add(ValueId(id, IdTypeEnum::Property));
    }
    return properties;
}

} // namespace

std::vector<AECGroupsOfType> CollectAECGroupsByType(IdSet const& groupIds, ObjectRegistry const& registry)
{
    std::vector<AECGroupsOfType> types;
    IdMap<std::size_t> indices;
    for (UTF8String const& id : groupIds) {
        IGroup const* const group = FindObject<IGroup>(registry, id);
        auto const* const data = ExporterUtil::AECDataOf<IAECObjectData>(group);
        if (!data)
            continue;
        // The size before the append is the index of a new type. Types A, B, A get the indices 0,
        // 1, 0, so the third group joins the first entry.
        auto const [index, isNew] = indices.try_emplace(data->SourceType(), types.size());
        if (isNew)
            types.push_back({.type = data->SourceType()});
        types[index->second].groups.push_back(group);
    }
    return types;
}

bool GroupWriter::CanWriteGroupObjects() const
{
    return universe_ && universe_->WritablePropertyDatabase();
}

void GroupWriter::WriteGroupObjects(pdb::Id entity, IGroup const& group)
{
    if (!CanWriteGroupObjects())
        return;
    // The set lives only for this call and is not added to the database, unlike the member
    // properties that it refers to.
    PropertySet const members(group.Id(), u"Group Objects",
                              AddMemberProperties(group, registry_, *universe_->WritablePropertyDatabase()));
    bool const isIfc = ExporterUtil::IsIFCObject(&group);
    translator_.WriteProperty(entity, &members, {.isIfc = isIfc});
    translator_.WriteProperties(entity, translator_.PropertiesOf(&group), isIfc);
}

} // namespace QMX
