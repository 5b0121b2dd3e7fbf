#include "kpx/building/OwnerHistory.h"

#include "host/Actors.h"
#include "kpx/building/CategoryRows.h"

#include <array>

namespace QMX {
namespace {

constexpr std::array kStates{"LOCKED", "READONLY", "READONLYLOCKED", "READWRITE", "READWRITELOCKED"};
constexpr std::array kChangeActions{"ADDED", "DELETED", "MODIFIED", "NOCHANGE", "NOTDEFINED"};
constexpr std::array kPurposes{"Office", "Site", "Home", "Distribution Point", "User Defined"};
constexpr std::array kRoles{"Supplier",
                            "Manufacturer",
                            "Contractor",
                            "Subcontractor",
                            "Architect",
                            "Structural Engineer",
                            "Costs Engineer",
                            "Client",
                            "Building Owner",
                            "Building Operator",
                            "Mechanical Engineer",
                            "Electrical Engineer",
                            "Project Manager",
                            "Facility Manager",
                            "Civil Engineer",
                            "Commissioning Engineer",
                            "Engineer",
                            "Owner",
                            "Consultant",
                            "Construction Manager",
                            "Field Construction Manager",
                            "Resident",
                            "User Defined"};

template <class Record>
using TextAt = UTF16String const& (Record::*)(std::size_t) const;

/// Every entry is numbered, the first too: "Middle Name 1", "Middle Name 2".
UTF8String NumberedFromOne(UTF8String const& text, std::size_t index)
{
    return text + " " + std::to_string(index + 1);
}

template <class Record>
void AddJoinedRow(CategoryRows const& rows, char const* name, Record const& record, std::size_t count,
                  TextAt<Record> textAt)
{
    if (count == 0)
        return;
    UTF16String joined = (record.*textAt)(0);
    for (std::size_t i = 1; i < count; ++i)
        joined += u", " + (record.*textAt)(i);
    rows.AddText(name, joined);
}

void AddNumberedRows(CategoryRows const& rows, char const* name, PersonData const& person, std::size_t count,
                     TextAt<PersonData> textAt)
{
    for (std::size_t i = 0; i < count; ++i)
        rows.AddText(NumberedFromOne(name, i).CStr(), (person.*textAt)(i));
}

void WritePostalAddress(CategoryRows const& rows, PostalAddressData const& address)
{
    using Postal = PostalAddressData;
    rows.AddIfGiven("Internal Location", Ask(address, &Postal::InternalLocation));
    AddJoinedRow(rows, "Address Lines", address, address.AddressLineCount(), &Postal::AddressLineAt);
    rows.AddIfGiven("Postal Box", Ask(address, &Postal::PostalBox));
    rows.AddIfGiven("Town", Ask(address, &Postal::Town));
    rows.AddIfGiven("Region", Ask(address, &Postal::Region));
    rows.AddIfGiven("Postal Code", Ask(address, &Postal::PostalCode));
    rows.AddIfGiven("Country", Ask(address, &Postal::Country));
}

void WriteTelecomAddress(CategoryRows const& rows, TelecomAddressData const& address)
{
    using Telecom = TelecomAddressData;
    AddJoinedRow(rows, "Telephone Numbers", address, address.TelephoneNumberCount(),
                 &Telecom::TelephoneNumberAt);
    AddJoinedRow(rows, "Facsimile Numbers", address, address.FacsimileNumberCount(),
                 &Telecom::FacsimileNumberAt);
    AddJoinedRow(rows, "Email Addresses", address, address.ElectronicMailAddressCount(),
                 &Telecom::ElectronicMailAddressAt);
    rows.AddIfGiven("WWW Home Page URL", Ask(address, &Telecom::WWWHomePageURL));
    AddJoinedRow(rows, "Messaging IDs", address, address.MessagingIDCount(), &Telecom::MessagingIDAt);
}

template <class Actor>
void WriteAddressesAndRoles(pdb::Id entity, pdb::PropertyTable* table, Actor const& actor,
                            UTF8String const& category)
{
    for (std::size_t i = 0; i < actor.AddressCount(); ++i)
        ProcessAddressData(entity, table, actor.AddressAt(i), NumberedFromOne(category + " Address", i));
    for (std::size_t i = 0; i < actor.RoleCount(); ++i)
        ProcessRoleData(entity, table, actor.RoleAt(i), NumberedFromOne(category + " Role", i));
}

/// Those who made an object, or those who changed it last. Any may be null.
struct Actors {
    /// What their rows start with.
    UTF8String prefix;
    ApplicationData const* application;
    OrganizationData const* organization;
    PersonData const* person;
};

void WriteActors(pdb::Id entity, pdb::PropertyTable* table, CategoryRows const& rows, Actors const& actors)
{
    if (actors.application)
        rows.AddUnlessEmpty((actors.prefix + " Application").CStr(),
                            actors.application->ApplicationIdentifier());
    ProcessApplicationData(entity, table, actors.application);

    if (actors.organization)
        rows.AddUnlessEmpty((actors.prefix + " Organization").CStr(), actors.organization->Name());
    ProcessOrganizationData(entity, table, actors.organization);

    rows.AddUnlessEmpty((actors.prefix + " Person").CStr(), PersonDisplayName(actors.person));
    ProcessPersonData(entity, table, actors.person);
}

} // namespace

void ProcessOwnerHistoryData(pdb::Id entity, pdb::PropertyTable* table, OwnerHistoryData const* history)
{
    if (!history)
        return;
    CategoryRows const rows(table, entity, "OwnerHistory");
    rows.AddUnlessEmpty("Creation Date", history->CreationDate().ToString());
    WriteActors(
        entity, table, rows,
        {"Owning", history->OwningApplication(), history->OwningOrganization(), history->OwningPerson()});
    rows.AddUnlessEmpty("Last Modified Date", history->LastModifiedDate().ToString());
    WriteActors(entity, table, rows,
                {"Last Modifying", history->LastModifyingApplication(), history->LastModifyingOrganization(),
                 history->LastModifyingPerson()});
    rows.AddCode("State", Ask(*history, &OwnerHistoryData::State), kStates);
    rows.AddCode("Change Action", Ask(*history, &OwnerHistoryData::ChangeAction), kChangeActions);
}

void ProcessApplicationData(pdb::Id entity, pdb::PropertyTable* table, ApplicationData const* application)
{
    if (!application)
        return;
    CategoryRows const rows(table, entity, "Application: " + ToUTF8(application->ApplicationIdentifier()));
    rows.AddUnlessEmpty("Identifier", application->ApplicationIdentifier());
    rows.AddUnlessEmpty("Full Name", application->ApplicationFullName());
    rows.AddUnlessEmpty("Version", application->Version());

    OrganizationData const* const developer = application->ApplicationDeveloper();
    if (developer && !developer->Name().IsEmpty()) {
        rows.AddText("Developer", developer->Name());
        ProcessOrganizationData(entity, table, developer);
    }
}

void ProcessOrganizationData(pdb::Id entity, pdb::PropertyTable* table, OrganizationData const* organization)
{
    if (!organization)
        return;
    CategoryRows const rows(table, entity, "Organization: " + ToUTF8(organization->Name()));
    rows.AddUnlessEmpty("Identification", organization->Identification());
    rows.AddUnlessEmpty("Name", organization->Name());
    rows.AddUnlessEmpty("Description", organization->Description());
    WriteAddressesAndRoles(entity, table, *organization, rows.Category());
}

void ProcessPersonData(pdb::Id entity, pdb::PropertyTable* table, PersonData const* person)
{
    if (!person)
        return;
    CategoryRows const rows(table, entity, "Person: " + PersonDisplayName(person));
    rows.AddIfGiven("Identification", Ask(*person, &PersonData::Identification));
    rows.AddIfGiven("Given Name", Ask(*person, &PersonData::GivenName));
    rows.AddIfGiven("Family Name", Ask(*person, &PersonData::FamilyName));
    AddNumberedRows(rows, "Middle Name", *person, person->MiddleNameCount(), &PersonData::MiddleNameAt);
    AddNumberedRows(rows, "Prefix Title", *person, person->PrefixTitleCount(), &PersonData::PrefixTitleAt);
    AddNumberedRows(rows, "Suffix Title", *person, person->SuffixTitleCount(), &PersonData::SuffixTitleAt);
    WriteAddressesAndRoles(entity, table, *person, rows.Category());
}

void ProcessAddressData(pdb::Id entity, pdb::PropertyTable* table, AddressData const* address,
                        UTF8String const& category)
{
    if (!address)
        return;
    CategoryRows const rows(table, entity, category);
    rows.AddCode("Purpose", Ask(*address, &AddressData::Purpose), kPurposes);
    rows.AddIfGiven("Description", Ask(*address, &AddressData::Description));
    rows.AddIfGiven("User Defined Purpose", Ask(*address, &AddressData::UserDefinedPurpose));
    if (address->Kind() == AddressKindEnum::Postal)
        WritePostalAddress(rows, static_cast<PostalAddressData const&>(*address));
    else if (address->Kind() == AddressKindEnum::Telecom)
        WriteTelecomAddress(rows, static_cast<TelecomAddressData const&>(*address));
}

void ProcessRoleData(pdb::Id entity, pdb::PropertyTable* table, RoleData const* role,
                     UTF8String const& category)
{
    if (!role)
        return;
    CategoryRows const rows(table, entity, category);
    rows.AddCode("Role Type", std::optional(role->Type()), kRoles);
    rows.AddIfGiven("Description", Ask(*role, &RoleData::Description));
    rows.AddIfGiven("User Defined Role", Ask(*role, &RoleData::UserDefinedRole));
}

UTF8String PersonDisplayName(PersonData const* person)
{
    if (!person)
        return {};
    auto const textOf = [&](auto query) { return ToUTF8(Ask(*person, query).value_or(UTF16String())); };
    if (UTF8String identification = textOf(&PersonData::Identification); !identification.IsEmpty())
        return identification;

    UTF8String const given = textOf(&PersonData::GivenName);
    UTF8String const family = textOf(&PersonData::FamilyName);
    return given + (given.IsEmpty() || family.IsEmpty() ? "" : " ") + family;
}

} // namespace QMX
