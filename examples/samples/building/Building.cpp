/*
 * Builds the house as a tree from the leaves up, since a parent is created from the ids of its
 * children. DescribeBuilding registers the styles and materials, then makes the storeys, the
 * building, the site, the project and the root file, in that order. AddStorey joins a storey's
 * fabric with further elements that its caller has already added to the design. AddPlace and
 * AddStorey both end in AddElement, which the files for ducts, fabric and grounds also use, so
 * objects get their name and attributes in one way.
 */
#include "samples/building/Building.h"

#include "host/Actors.h"
#include "samples/Samples.h"

namespace samples::building {
namespace {

using QMX::IdSet;
using QMX::UTF8String;
using source::Design;
using source::Instance;

constexpr QMX::Vector kSiteOrigin{4200, 1800, 35};

// The creation date is a constant and not the current time, so repeated runs give the same
// history.
std::shared_ptr<QMX::OwnerHistoryData const> OwnerHistory()
{
    auto const address = std::make_shared<QMX::PostalAddressData>();
    address->purpose = QMX::AddressPurposeEnum::Office;
    address->addressLines = {u"The Old Mill", u"4 Weir Lane"};
    address->town = u"Eastbrook";

    return std::make_shared<QMX::OwnerHistoryData>(QMX::OwnerHistoryData{
        .creationDate = QMX::Time(2024, 3, 5, 9, 30),
        .owningApplication = QMX::ApplicationData{u"kpx-example", u"The sample designs", u"1.0"},
        .owningOrganization = QMX::OrganizationData{.name = u"Weir Lane Architects", .addresses = {address}},
        .owningPerson = QMX::PersonData{.givenName = u"Ada",
                                        .familyName = u"Mason",
                                        .roles = {{.type = QMX::RoleTypeEnum::Architect}}},
        .state = QMX::OwnerHistoryStateEnum::ReadWrite,
        .changeAction = QMX::ChangeActionEnum::Added});
}

/// A spatial object that has its children through the relation of that name.
Instance& AddPlace(Design& design, std::string const& id, std::string const& type, std::string const& name,
                   IdSet const& children, std::string_view relation)
{
    // The children go in twice, as contents of the object and as targets of the IFC relation. Both
    // come from the same set, so the two views can't drift apart.
    return AddElement(design, id, type, name, children)
        .WithProperty(design.Properties().Relation(relation, id, children));
}

UTF8String AddStorey(Design& design, int storey, std::string const& name,
                     std::vector<IdSet> const& furtherElements)
{
    // This is a copy that grows by the further elements, so one relation from the storey covers
    // them as well.
    IdSet elements = AddStoreyFabric(design, storey);
    for (IdSet const& ids : furtherElements)
        elements.Append(ids);

    // The elevation serves as attribute and as placement. Storey 1 gets 2.8 for both, which lets
    // its elements be modelled as if their floor lay at z = 0.
    double const elevation = storey * kStoreyHeight;
    return AddPlace(design, "storey-" + std::to_string(storey), "IfcBuildingStorey", name, elements,
                    "IfcRelContainedInSpatialStructure")
        .WithProperty(design.Properties().SetOf("IfcBuildingStorey_attributes", {{"Elevation", elevation}}))
        .Moved({0, 0, elevation});
}

} // namespace

Instance& AddElement(Design& design, std::string const& id, std::string const& type, std::string const& name,
                     IdSet children, source::IfcFacts facts)
{
    // The id, type and name are needed again below, so just the children and the facts are moved
    // from. The property set takes its name from the type, as in "IfcWall_attributes", and the id
    // doubles as GlobalId.
    return design.AddIfcObject(id, type, std::move(children), std::move(facts))
        .Named(name)
        .WithProperty(design.Properties().SetOf(type + "_attributes", {{"GlobalId", id}, {"Name", name}}));
}

} // namespace samples::building

void samples::DescribeBuilding(source::Design& design, QMX::KPXConsumerOptions& /*options*/)
{
    using namespace building;
    design.Universe().viewing = QMX::ViewingData{.up = QMX::Vector{0, 0, 1}, .front = QMX::Vector{0, -1, 0}};
    AddMaterials(design);

    // AddDucts, AddGrid and AddRoof run while the arguments are built, so their elements enter the
    // design before the fabric of the same storey. Ducts and grid belong to the ground floor, and
    // the roof to the first.
    IdSet const storeys{AddStorey(design, 0, "Ground floor", {AddDucts(design), AddGrid(design)}),
                        AddStorey(design, 1, "First floor", {AddRoof(design)})};
    // The grounds become siblings of the house, as they belong to no storey.
    IdSet onSite{AddPlace(design, "house", "IfcBuilding", "House", storeys, "IfcRelAggregates")};
    onSite.Append(AddGrounds(design));
    AddPlace(design, "site", "IfcSite", "Plot 12", onSite, "IfcRelAggregates").Moved(kSiteOrigin);

    design.AddAssembly("project", {"site"})
        .AsIfc("IfcProject", {.ownerHistory = OwnerHistory()})
        .Named("Orchard House")
        .WithProperty(design.Properties().SetOf("IfcProject_attributes", {{"Phase", "Detailed design"}}));
    // The group named here is the one that AddDucts made while the ground floor was built.
    design.AddRootFile("house-file", {"project"})
        .Named("Orchard House")
        .InUnit(QMX::UnitTypeEnum::Meter)
        .WithGroup(kSystemId);
}
