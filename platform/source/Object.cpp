/*
 * Supplies the IFC data of objects and the extension texts attached to them. An IFC type name is
 * kept as given and also mapped to one of the QMX domain roles, once, at construction. Extensions
 * keeps at most one entry for each type id, so a lookup has a single possible match.
 */
#include "source/Object.h"

#include "host/StringUtil.h"

namespace source {
namespace {

// The whole name must match, in any case of letters: "IfcBuildingStorey" gives kBuildingStorey and
// not kBuilding, and "IfcWall" gives kOther.
std::string_view RoleOf(std::string_view type)
{
    namespace ids = QMX::AECDomainDataTypeIds;
    constexpr std::pair<std::string_view, std::string_view> kRoles[] = {
        {"ifcproject", ids::kProject},
        {"ifcbuilding", ids::kBuilding},
        {"ifcbuildingstorey", ids::kBuildingStorey},
        {"ifcgrid", ids::kGrid},
    };
    UTF8String const lowerType = QMX::StringUtil::ToLower(type);
    for (auto const& [name, role] : kRoles)
        if (lowerType == name)
            return role;
    return ids::kOther;
}

class IfcObjectData final : public QMX::IAECObjectData {
public:
    // The role must be read from type before type is moved. Members are initialized in the order
    // of their declaration, so role_ has to stay declared ahead of type_.
    IfcObjectData(UTF8String type, IfcFacts facts)
        : role_(RoleOf(type)), type_(std::move(type)), facts_(std::move(facts))
    {}

    std::string_view TypeId() const override { return role_; }
    UTF8String const& SourceType() const override { return type_; }
    IsValueSpecifiedEnum TypeObjectId(UTF8String& id) const override
    {
        return QMX::Answer(facts_.typeObjectId, id);
    }
    // Null when the facts hold no history; the object keeps the ownership.
    QMX::OwnerHistoryData const* OwnerHistory() const override { return facts_.ownerHistory.get(); }

private:
    std::string_view role_;
    UTF8String type_;
    IfcFacts facts_;
};

class IfcTypeObjectData final : public QMX::IAECTypeObjectData {
public:
    explicit IfcTypeObjectData(UTF8String type) : type_(std::move(type)) {}

    // Does not depend on the type name, unlike the role of an IfcObjectData.
    std::string_view TypeId() const override { return QMX::AECDomainDataTypeIds::kOther; }
    UTF8String const& SourceType() const override { return type_; }

private:
    UTF8String type_;
};

} // namespace

void Extensions::Attach(std::string_view typeId, UTF8String text, UnitTypeEnum lengthUnit)
{
    // Removing the old entry first makes a second Attach with the same type id a replacement; the
    // new entry goes to the end.
    std::erase_if(entries_, [&](Entry const& entry) { return entry.typeId == typeId; });
    entries_.push_back({typeId, std::move(text), lengthUnit});
}

IsValueSpecifiedEnum Extensions::FindExtension(std::string_view typeId,
                                               QMX::ExtensionDataContent& content) const
{
    for (Entry const& entry : entries_) {
        if (entry.typeId == typeId) {
            content = {entry.text, entry.lengthUnit};
            return IsValueSpecifiedEnum::Specified;
        }
    }
    // The content is left untouched when nothing is attached under that type id.
    return IsValueSpecifiedEnum::NotSpecified;
}

std::unique_ptr<QMX::IAECObjectData> MakeIfcObjectData(UTF8String type, IfcFacts facts)
{
    return std::make_unique<IfcObjectData>(std::move(type), std::move(facts));
}

std::unique_ptr<QMX::IAECTypeObjectData> MakeIfcTypeObjectData(UTF8String type)
{
    return std::make_unique<IfcTypeObjectData>(std::move(type));
}

} // namespace source
