// Who made and changed an IFC object.

#include "host/Actors.h"
#include "hostile/Draft.h"

namespace fuzz {

using namespace QMX;

// These stand beside the other `Draw` functions, where `Choices::Fill` looks for them.

static void Draw(Choices& in, RoleData& role)
{
    // The overloads in this file are static, so Fill can reach them from this file but not from
    // another. A type drawn elsewhere too needs its overload in a shared header.
    in.Fill(role.type, role.description, role.userDefinedRole);
}

static void Draw(Choices& in, std::shared_ptr<AddressData const>& address)
{
    // Both addresses are made and filled before one is picked, so the pick does not alter how
    // their fields are drawn. The one that is not picked is freed when its pointer goes out of
    // scope.
    auto const postal = std::make_shared<PostalAddressData>();
    in.Fill(postal->purpose, postal->description, postal->userDefinedPurpose, postal->internalLocation,
            postal->addressLines, postal->postalBox, postal->town, postal->region, postal->postalCode,
            postal->country);
    auto const telecom = std::make_shared<TelecomAddressData>();
    in.Fill(telecom->purpose, telecom->telephoneNumbers, telecom->facsimileNumbers,
            telecom->electronicMailAddresses, telecom->wwwHomePageURL, telecom->messagingIDs);
    // The element type must be spelled out, as the three entries have different types and a braced
    // list could not settle on one. Null is a valid outcome, so whoever reads an address must
    // expect it.
    address = in.OneOf<std::shared_ptr<AddressData const>>({postal, telecom, nullptr});
}

static void Draw(Choices& in, OrganizationData& organization)
{
    in.Fill(organization.identification, organization.name, organization.description, organization.addresses,
            organization.roles);
}

static void Draw(Choices& in, PersonData& person)
{
    in.Fill(person.identification, person.givenName, person.familyName, person.middleNames,
            person.prefixTitles, person.suffixTitles, person.addresses, person.roles);
}

static void Draw(Choices& in, ApplicationData& application)
{
    in.Fill(application.applicationIdentifier, application.applicationFullName, application.version,
            application.applicationDeveloper);
}

std::shared_ptr<OwnerHistoryData const> AnyOwnerHistory(Choices& in)
{
    // Filled while it can still be changed, then returned as a pointer to const, so holders cannot
    // alter it through that pointer. The dates are drawn independently, and the last change may
    // come before the creation.
    auto const history = std::make_shared<OwnerHistoryData>();
    in.Fill(history->creationDate, history->owningApplication, history->owningOrganization,
            history->owningPerson, history->lastModifiedDate, history->lastModifyingApplication,
            history->lastModifyingOrganization, history->lastModifyingPerson, history->state,
            history->changeAction);
    return history;
}

} // namespace fuzz
