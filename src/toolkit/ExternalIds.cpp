/*
 * Forms the external id of an occurrence and enters it in the property table. RegisterExternalId
 * picks between two sources: the counted last id of the path for an IFC model, or else
 * ExternalIdOf. The choice rests on state that lasts as long as the process, so the order of calls
 * affects the results.
 */
#include "toolkit/ExternalIds.h"

#include "host/AECSourceTypeUtils.h"
#include "host/Identifiers.h"
#include "host/StringUtil.h"
#include "pdb/PropertyTable.h"
#include "toolkit/DomainData.h"
#include "toolkit/IdMap.h"

namespace QMX::ExporterUtil {
namespace {

// Unset means still undecided. Once set, neither flag is changed again.
std::optional<bool> objectsAreIfc;
std::optional<bool> externalIdsAreIfc;

// The first use gives the id itself, and later ones add a count: "a", then "a1", then "a2".
UTF8String CountedExternalId(UTF8String const& id)
{
    static IdMap<std::uint32_t> repeats;
    auto const [entry, isFirstUse] = repeats.try_emplace(id, 0);
    return isFirstUse ? id : id + std::to_string(++entry->second);
}

} // namespace

bool IsIFCObject(IObject const* object)
{
    if (!object)
        return false;
    if (!objectsAreIfc)
        objectsAreIfc = AECSourceTypeUtils::IFC::IsIFCType(SourceTypeOf<IAECObjectData>(object));
    return *objectsAreIfc;
}

bool IsIFCObjectId(ObjectRegistry const* registry, std::string_view encodedId)
{
    if (!registry)
        return false;
    if (!externalIdsAreIfc) {
        // An object that isn't found leaves the flag unset, so a later id can still settle it. A
        // found one takes over the answer IsIFCObject may already have fixed.
        if (IObject const* const object = FindObject(*registry, StringUtil::FromBase64(encodedId)))
            externalIdsAreIfc = IsIFCObject(object);
    }
    return externalIdsAreIfc.value_or(false);
}

bool ExternalIdOf(IdSet const& path, EventManager const* eventManager, UTF8String& externalId,
                  std::optional<UTF8String> const& override)
{
    if (!override)
        return ExternalIdUtil::ConvertPathToExternalId(path, eventManager, ComponentRoleEnum::Consumer,
                                                       externalId);
    externalId = *override;
    return true;
}

bool RegisterExternalId(IdSet const& path, EventManager const* eventManager, pdb::Id& entityId,
                        pdb::PropertyTable* table, std::optional<UTF8String> const& override,
                        ObjectRegistry const* registry)
{
    if (!table)
        return false;

    UTF8String externalId;
    // The emptiness test must come first, because Last is asked for the path's final id.
    if (!path.IsEmpty() && IsIFCObjectId(registry, path.Last()))
        externalId = CountedExternalId(path.Last());
    else if (!ExternalIdOf(path, eventManager, externalId, override))
        return false;

    constexpr pdb::Id kNoViewable = 0;
    entityId = table->GetOrAddObject(sdb::Value::BorrowedString(externalId.CStr()), kNoViewable);
    return entityId != 0;
}

} // namespace QMX::ExporterUtil
