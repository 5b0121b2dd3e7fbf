#pragma once

#include "kpx/geometry/BodyRecord.h"

#include "toolkit/IdMap.h"
#include "toolkit/ObjectRegistry.h"

namespace QMX {

/// The bodies that one package holds, by their object ids. A record keeps its address.
class BodyMap {
public:
    explicit BodyMap(ObjectRegistry const& registry) : registry_(registry) {}
    BodyMap(BodyMap const&) = delete;
    BodyMap& operator=(BodyMap const&) = delete;

    /// Null for a body that has not been written.
    KPXBodyRecord const* Find(std::string_view bodyId) const { return FindIn(records_, bodyId); }
    KPXBodyRecord* Find(std::string_view bodyId) { return FindIn(records_, bodyId); }

    /// The first record of an id stays, and is answered.
    KPXBodyRecord& Insert(UTF8String const& bodyId, KPXBodyRecord record);

    /// A body that is met on a mirroring path is two-sided from then on, wherever it occurs. The record is
    /// one of this map's.
    void ClearSingleSidedOnReflection(KPXBodyRecord& record, IdSet const& occurrencePath);

    /// The name of a body's geometry in the package: its id, or in an IFC model its change key, unless
    /// another body has taken that. The first body to ask for a change key takes it, whether or not anything
    /// of it is written then.
    UTF8String GeometryNameOf(IObject const* body);

    /// Remembers the styles of a mesh or a curve, which the registry may not hold.
    void KeepBodyStyles(UTF8String const& bodyId, IdSet const& styles);
    /// Adds those of them that `styles` lacks.
    void CollectBodyStyles(std::string_view bodyId, IdSet& styles) const;

private:
    ObjectRegistry const& registry_;
    IdMap<KPXBodyRecord> records_;
    IdMap<IdSet> bodyStyles_;
    IdMap<UTF8String> changeKeyOwners_;
};

} // namespace QMX
