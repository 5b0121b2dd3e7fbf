// Who made and changed an IFC object, as text rows with one category for each actor, address and role.
// A null record or table writes nothing.
#pragma once

#include "host/Strings.h"
#include "pdb/Id.h"

namespace pdb {
class PropertyTable;
}

namespace QMX {

struct AddressData;
struct ApplicationData;
struct OrganizationData;
struct OwnerHistoryData;
struct PersonData;
struct RoleData;

void ProcessOwnerHistoryData(pdb::Id entity, pdb::PropertyTable* table, OwnerHistoryData const* history);

void ProcessApplicationData(pdb::Id entity, pdb::PropertyTable* table, ApplicationData const* application);
void ProcessOrganizationData(pdb::Id entity, pdb::PropertyTable* table, OrganizationData const* organization);
void ProcessPersonData(pdb::Id entity, pdb::PropertyTable* table, PersonData const* person);

void ProcessAddressData(pdb::Id entity, pdb::PropertyTable* table, AddressData const* address,
                        UTF8String const& category);
void ProcessRoleData(pdb::Id entity, pdb::PropertyTable* table, RoleData const* role,
                     UTF8String const& category);

/// The identification, or else the given and the family name. Empty for null.
UTF8String PersonDisplayName(PersonData const* person);

} // namespace QMX
