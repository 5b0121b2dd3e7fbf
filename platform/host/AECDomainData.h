// What the objects of a building model know about themselves: `As<IAECDomainData>(object.DomainData())`.
#pragma once

#include "host/Object.h"

namespace QMX {

struct OwnerHistoryData;

/// The roles that an object can have in a building, whatever the source format calls them.
namespace AECDomainDataTypeIds {

inline constexpr std::string_view kProject = "aec.project";
inline constexpr std::string_view kBuilding = "aec.building";
inline constexpr std::string_view kBuildingStorey = "aec.storey";
inline constexpr std::string_view kGrid = "aec.grid";
inline constexpr std::string_view kOther = "aec.other";

} // namespace AECDomainDataTypeIds

class IAECDomainData : public IDomainData {
public:
    static constexpr KindRange<DomainKind> kKinds{DomainKind::AEC, DomainKind::AECTypeObject};
    DomainKind Kind() const override { return DomainKind::AEC; }

    /// One of `AECDomainDataTypeIds`.
    virtual std::string_view TypeId() const = 0;
    /// The type's name in the source format, such as "IfcWall".
    virtual UTF8String const& SourceType() const = 0;
};

class IAECObjectData : public IAECDomainData {
public:
    static constexpr KindRange<DomainKind> kKinds{DomainKind::AECObject};
    DomainKind Kind() const final { return kKinds.first; }

    /// The id of the `IGroup` that is the object's type.
    virtual IsValueSpecifiedEnum TypeObjectId(UTF8String& id) const = 0;
    /// Null for none; see "host/Actors.h".
    virtual OwnerHistoryData const* OwnerHistory() const { return nullptr; }
};

class IAECTypeObjectData : public IAECDomainData {
public:
    static constexpr KindRange<DomainKind> kKinds{DomainKind::AECTypeObject};
    DomainKind Kind() const final { return kKinds.first; }
};

} // namespace QMX
