/*
 * Describes a small two-storey building as a tree of IFC objects: a project holds the shed, the
 * shed holds its storeys, and each storey holds a slab and a back wall. The tree grows from the
 * leaves up, because a parent is added with the ids of its children. AddStorey therefore returns
 * an id, which DescribeShed hands on to AddPlace.
 */
#include "Designs.h"

namespace {

using QMX::IdSet;
using QMX::UTF8String;

constexpr double kStoreyHeight = 3;

/// An IFC object of that type with its name, and the attributes that every IFC object has.
source::Instance& AddElement(source::Design& design, std::string const& id, std::string const& type,
                             std::string const& name, IdSet children)
{
    return design.AddIfcObject(id, type, std::move(children))
        .Named(name)
        .WithProperty(design.Properties().SetOf(type + "_attributes", {{"GlobalId", id}, {"Name", name}}));
}

/// A spatial element, and the relation that says what it holds.
source::Instance& AddPlace(source::Design& design, std::string const& id, std::string const& type,
                           std::string const& name, IdSet const& children, std::string_view relation)
{
    // The children are used twice, as the tree itself and in the relation, so both have to come
    // from the same set.
    return AddElement(design, id, type, name, children)
        .WithProperty(design.Properties().Relation(relation, id, children));
}

UTF8String AddStorey(source::Design& design, int number, std::string const& name)
{
    std::string const n = std::to_string(number);
    source::Mesh const& floor = design.AddBox("floor-" + n, {0, 0, -0.2}, {4, 3, 0}).WithStyle("concrete");
    // The wall stops 0.2 short of the storey height to leave room for the slab above: the ground
    // floor's wall ends at 2.8, where the loft's slab starts (3 - 0.2).
    source::Mesh const& wall =
        design.AddBox("wall-" + n, {0, 2.8, 0}, {4, 3, kStoreyHeight - 0.2}).WithStyle("timber");
    IdSet const elements{AddElement(design, "slab-" + n, "IfcSlab", "Floor", {floor}),
                         AddElement(design, "back-wall-" + n, "IfcWall", "Back wall", {wall})};

    // Bodies are modelled from the storey's own floor at z = 0 and then lifted, so the attribute
    // and the move must use one value: 0 for storey 0, 3 for storey 1.
    double const elevation = number * kStoreyHeight;
    return AddPlace(design, "storey-" + n, "IfcBuildingStorey", name, elements,
                    "IfcRelContainedInSpatialStructure")
        .WithProperty(design.Properties().SetOf("IfcBuildingStorey_attributes", {{"Elevation", elevation}}))
        .Moved({0, 0, elevation});
}

} // namespace

void DescribeShed(source::Design& design, QMX::KPXConsumerOptions& /*options*/)
{
    design.Universe().viewing = QMX::ViewingData{.up = QMX::Vector{0, 0, 1}, .front = QMX::Vector{0, -1, 0}};
    design.AddColor("concrete", {170, 170, 165});
    design.AddColor("timber", {150, 110, 70});

    IdSet const storeys{AddStorey(design, 0, "Ground floor"), AddStorey(design, 1, "Loft")};
    AddPlace(design, "shed", "IfcBuilding", "Shed", storeys, "IfcRelAggregates");
    design.AddAssembly("project", {"shed"}).AsIfc("IfcProject").Named("Garden shed");
    design.AddRootFile("file", {"project"}).Named("Garden shed").InUnit(QMX::UnitTypeEnum::Meter);
}
