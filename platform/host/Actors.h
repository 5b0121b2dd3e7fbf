// Who made and changed an IFC object. A source fills the fields; a consumer asks the queries.
// A code may lie outside its enumerators. An index must lie below its count.
#pragma once

#include "host/Answers.h"
#include "host/Strings.h"
#include "host/Time.h"

#include <memory>
#include <vector>

namespace QMX {

enum class RoleTypeEnum {
    Supplier = 0,
    Manufacturer = 1,
    Contractor = 2,
    Subcontractor = 3,
    Architect = 4,
    StructuralEngineer = 5,
    CostsEngineer = 6,
    Client = 7,
    BuildingOwner = 8,
    BuildingOperator = 9,
    MechanicalEngineer = 10,
    ElectricalEngineer = 11,
    ProjectManager = 12,
    FacilityManager = 13,
    CivilEngineer = 14,
    CommissioningEngineer = 15,
    Engineer = 16,
    Owner = 17,
    Consultant = 18,
    ConstructionManager = 19,
    FieldConstructionManager = 20,
    Resident = 21,
    UserDefined = 22
};

struct RoleData {
    RoleTypeEnum type = RoleTypeEnum::UserDefined;
    std::optional<UTF16String> description;
    std::optional<UTF16String> userDefinedRole;

    RoleTypeEnum Type() const { return type; }
    IsValueSpecifiedEnum Description(UTF16String& out) const { return Answer(description, out); }
    IsValueSpecifiedEnum UserDefinedRole(UTF16String& out) const { return Answer(userDefinedRole, out); }
};

enum class AddressKindEnum { Postal = 0, Telecom = 1 };
enum class AddressPurposeEnum { Office = 0, Site = 1, Home = 2, DistributionPoint = 3, UserDefined = 4 };

struct AddressData {
    std::optional<AddressPurposeEnum> purpose;
    std::optional<UTF16String> description;
    std::optional<UTF16String> userDefinedPurpose;

    virtual ~AddressData() = default;
    virtual AddressKindEnum Kind() const = 0;

    IsValueSpecifiedEnum Purpose(AddressPurposeEnum& out) const { return Answer(purpose, out); }
    IsValueSpecifiedEnum Description(UTF16String& out) const { return Answer(description, out); }
    IsValueSpecifiedEnum UserDefinedPurpose(UTF16String& out) const
    {
        return Answer(userDefinedPurpose, out);
    }
};

struct PostalAddressData final : AddressData {
    std::optional<UTF16String> internalLocation;
    std::vector<UTF16String> addressLines;
    std::optional<UTF16String> postalBox;
    std::optional<UTF16String> town;
    std::optional<UTF16String> region;
    std::optional<UTF16String> postalCode;
    std::optional<UTF16String> country;

    AddressKindEnum Kind() const override { return AddressKindEnum::Postal; }

    IsValueSpecifiedEnum InternalLocation(UTF16String& out) const { return Answer(internalLocation, out); }
    std::size_t AddressLineCount() const { return addressLines.size(); }
    UTF16String const& AddressLineAt(std::size_t index) const { return addressLines.at(index); }
    IsValueSpecifiedEnum PostalBox(UTF16String& out) const { return Answer(postalBox, out); }
    IsValueSpecifiedEnum Town(UTF16String& out) const { return Answer(town, out); }
    IsValueSpecifiedEnum Region(UTF16String& out) const { return Answer(region, out); }
    IsValueSpecifiedEnum PostalCode(UTF16String& out) const { return Answer(postalCode, out); }
    IsValueSpecifiedEnum Country(UTF16String& out) const { return Answer(country, out); }
};

struct TelecomAddressData final : AddressData {
    std::vector<UTF16String> telephoneNumbers;
    std::vector<UTF16String> facsimileNumbers;
    std::vector<UTF16String> electronicMailAddresses;
    std::optional<UTF16String> wwwHomePageURL;
    std::vector<UTF16String> messagingIDs;

    AddressKindEnum Kind() const override { return AddressKindEnum::Telecom; }

    std::size_t TelephoneNumberCount() const { return telephoneNumbers.size(); }
    UTF16String const& TelephoneNumberAt(std::size_t index) const { return telephoneNumbers.at(index); }
    std::size_t FacsimileNumberCount() const { return facsimileNumbers.size(); }
    UTF16String const& FacsimileNumberAt(std::size_t index) const { return facsimileNumbers.at(index); }
    std::size_t ElectronicMailAddressCount() const { return electronicMailAddresses.size(); }
    UTF16String const& ElectronicMailAddressAt(std::size_t index) const
    {
        return electronicMailAddresses.at(index);
    }
    IsValueSpecifiedEnum WWWHomePageURL(UTF16String& out) const { return Answer(wwwHomePageURL, out); }
    std::size_t MessagingIDCount() const { return messagingIDs.size(); }
    UTF16String const& MessagingIDAt(std::size_t index) const { return messagingIDs.at(index); }
};

struct OrganizationData {
    UTF16String identification;
    UTF16String name;
    UTF16String description;
    std::vector<std::shared_ptr<AddressData const>> addresses;
    std::vector<RoleData> roles;

    UTF16String const& Identification() const { return identification; }
    UTF16String const& Name() const { return name; }
    UTF16String const& Description() const { return description; }
    std::size_t AddressCount() const { return addresses.size(); }
    AddressData const* AddressAt(std::size_t index) const { return addresses.at(index).get(); }
    std::size_t RoleCount() const { return roles.size(); }
    RoleData const* RoleAt(std::size_t index) const { return &roles.at(index); }
};

struct PersonData {
    std::optional<UTF16String> identification;
    std::optional<UTF16String> givenName;
    std::optional<UTF16String> familyName;
    std::vector<UTF16String> middleNames;
    std::vector<UTF16String> prefixTitles;
    std::vector<UTF16String> suffixTitles;
    std::vector<std::shared_ptr<AddressData const>> addresses;
    std::vector<RoleData> roles;

    IsValueSpecifiedEnum Identification(UTF16String& out) const { return Answer(identification, out); }
    IsValueSpecifiedEnum GivenName(UTF16String& out) const { return Answer(givenName, out); }
    IsValueSpecifiedEnum FamilyName(UTF16String& out) const { return Answer(familyName, out); }
    std::size_t MiddleNameCount() const { return middleNames.size(); }
    UTF16String const& MiddleNameAt(std::size_t index) const { return middleNames.at(index); }
    std::size_t PrefixTitleCount() const { return prefixTitles.size(); }
    UTF16String const& PrefixTitleAt(std::size_t index) const { return prefixTitles.at(index); }
    std::size_t SuffixTitleCount() const { return suffixTitles.size(); }
    UTF16String const& SuffixTitleAt(std::size_t index) const { return suffixTitles.at(index); }
    std::size_t AddressCount() const { return addresses.size(); }
    AddressData const* AddressAt(std::size_t index) const { return addresses.at(index).get(); }
    std::size_t RoleCount() const { return roles.size(); }
    RoleData const* RoleAt(std::size_t index) const { return &roles.at(index); }
};

struct ApplicationData {
    UTF16String applicationIdentifier;
    UTF16String applicationFullName;
    UTF16String version;
    std::optional<OrganizationData> applicationDeveloper;

    UTF16String const& ApplicationIdentifier() const { return applicationIdentifier; }
    UTF16String const& ApplicationFullName() const { return applicationFullName; }
    UTF16String const& Version() const { return version; }
    OrganizationData const* ApplicationDeveloper() const
    {
        return applicationDeveloper ? &*applicationDeveloper : nullptr;
    }
};

enum class OwnerHistoryStateEnum {
    Locked = 0,
    ReadOnly = 1,
    ReadOnlyLocked = 2,
    ReadWrite = 3,
    ReadWriteLocked = 4
};
enum class ChangeActionEnum { Added = 0, Deleted = 1, Modified = 2, NoChange = 3, NotDefined = 4 };

struct OwnerHistoryData {
    Time creationDate;
    std::optional<ApplicationData> owningApplication;
    std::optional<OrganizationData> owningOrganization;
    std::optional<PersonData> owningPerson;
    Time lastModifiedDate;
    std::optional<ApplicationData> lastModifyingApplication;
    std::optional<OrganizationData> lastModifyingOrganization;
    std::optional<PersonData> lastModifyingPerson;
    std::optional<OwnerHistoryStateEnum> state;
    std::optional<ChangeActionEnum> changeAction;

    Time const& CreationDate() const { return creationDate; }
    ApplicationData const* OwningApplication() const
    {
        return owningApplication ? &*owningApplication : nullptr;
    }
    OrganizationData const* OwningOrganization() const
    {
        return owningOrganization ? &*owningOrganization : nullptr;
    }
    PersonData const* OwningPerson() const { return owningPerson ? &*owningPerson : nullptr; }
    Time const& LastModifiedDate() const { return lastModifiedDate; }
    ApplicationData const* LastModifyingApplication() const
    {
        return lastModifyingApplication ? &*lastModifyingApplication : nullptr;
    }
    OrganizationData const* LastModifyingOrganization() const
    {
        return lastModifyingOrganization ? &*lastModifyingOrganization : nullptr;
    }
    PersonData const* LastModifyingPerson() const
    {
        return lastModifyingPerson ? &*lastModifyingPerson : nullptr;
    }
    IsValueSpecifiedEnum State(OwnerHistoryStateEnum& out) const { return Answer(state, out); }
    IsValueSpecifiedEnum ChangeAction(ChangeActionEnum& out) const { return Answer(changeAction, out); }
};

} // namespace QMX
