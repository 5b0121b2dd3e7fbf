/*
 * Holds the records, styles and geometry names of bodies, where the first entry for a key wins:
 * try_emplace leaves an existing one as it is.
 */
#include "kpx/geometry/BodyMap.h"

#include "host/Assertion.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/Transforms.h"

namespace QMX {

KPXBodyRecord& BodyMap::Insert(UTF8String const& bodyId, KPXBodyRecord record)
{
    return records_.try_emplace(bodyId, std::move(record)).first->second;
}

void BodyMap::ClearSingleSidedOnReflection(KPXBodyRecord& record, IdSet const& occurrencePath)
{
    // The flag is only ever cleared here, so the order in which occurrences are met does not
    // matter.
    if (record.singleSided && ExporterUtil::PathHasReflection(occurrencePath, registry_))
        record.singleSided = false;
}

UTF8String BodyMap::GeometryNameOf(IObject const* body)
{
    if (!body) {
        AssertionHook();
        return {};
    }

    UTF8String changeKey;
    if (!ExporterUtil::IsIFCObject(body) ||
        !IsSpecified(body->ChangeKey(SnapshotVersionEnum::Version7, changeKey)) || changeKey.IsEmpty())
        return body->Id();

    // If bodies "a" and "b" share the key "k" and "a" asks first, "a" gets "k" and "b" gets "b",
    // also when they ask again.
    UTF8String const& owner = changeKeyOwners_.try_emplace(changeKey, body->Id()).first->second;
    return owner == body->Id() ? changeKey : body->Id();
}

void BodyMap::KeepBodyStyles(UTF8String const& bodyId, IdSet const& styles)
{
    if (!styles.IsEmpty())
        bodyStyles_.try_emplace(bodyId, styles);
}

void BodyMap::CollectBodyStyles(std::string_view bodyId, IdSet& styles) const
{
    if (IdSet const* const kept = FindIn(bodyStyles_, bodyId)) {
        for (UTF8String const& id : *kept)
            styles.AddWithUniquenessCheck(id);
    }
}

} // namespace QMX
