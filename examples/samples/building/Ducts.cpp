// A duct leaves the kitchen through the east wall and rises outside to a cowl.
#include "samples/building/Building.h"

namespace samples::building {
namespace {

using QMX::IdSet;
using source::Design;

constexpr double kRadius = 0.14;
// The run reaches back from the bend by this much, from x = 10.7 to x = 8.2. That is inside the
// kitchen, as the east wall's inner face is at 9.7.
constexpr double kRun = 2.5;
// Added to the bend's height of 2.2, this puts the top of the riser and the foot of the cowl at
// 7.4.
constexpr double kRise = 5.2;
/// Where the duct turns upward.
constexpr QMX::Vector kBend{kLength + 0.7, 5.3, 2.2};

struct Component {
    std::string id;
    std::string type;
    std::string name;
    source::MeshData shape;
    /// Before it is moved to the bend.
    QMX::Transf turn;
};

/// In the order in which the air passes them.
std::vector<Component> Components()
{
    using source::CylinderShape;
    // Run and riser both end at the centre of this box. Its half width of 0.18 exceeds their
    // radius of 0.14, so it encloses the joint.
    constexpr double kBox = kRadius + 0.04;
    // The run is modelled along Z below the origin. A quarter turn about +Y carries its far end
    // from {0, 0, -2.5} to {-2.5, 0, 0}. The other three need no turn.
    return {{"run", "IfcDuctSegment", "Kitchen run", CylinderShape({0, 0, -kRun}, kRadius, kRun),
             QMX::Transf::RotateTransf(QMX::MathUtil::kPI / 2, {0, 1, 0})},
            {"bend", "IfcDuctFitting", "Bend", source::BoxShape({-kBox, -kBox, -kBox}, {kBox, kBox, kBox})},
            {"riser", "IfcDuctSegment", "Riser", CylinderShape({0, 0, 0}, kRadius, kRise)},
            {"cowl", "IfcAirTerminal", "Cowl", CylinderShape({0, 0, kRise}, 2 * kRadius, 0.25)}};
}

// A port has no body of its own, hence the empty set of children.
source::Instance& AddPort(Design& design, std::string const& id, std::string const& name,
                          char const* direction)
{
    return AddElement(design, id, "IfcDistributionPort", name, {})
        .WithProperty(design.Properties().SetOf("Flow", {{"FlowDirection", direction}}));
}

} // namespace

IdSet AddDucts(Design& design)
{
    source::PropertyBuilder& properties = design.Properties();
    IdSet members;
    IdSet ports;
    // Points into the design at the outlet of the component before, so the design must keep that
    // object in place while more are added.
    source::Instance* previousOutlet = nullptr;
    for (Component const& component : Components()) {
        source::Instance& inlet = AddPort(design, component.id + "/in", component.name + " inlet", "SINK");
        source::Instance& outlet =
            AddPort(design, component.id + "/out", component.name + " outlet", "SOURCE");
        // The first component has nothing before it, so four components give three connections,
        // such as "run/out" to "bend/in".
        if (previousOutlet)
            previousOutlet->WithProperty(
                properties.Relation("IfcRelConnectsPorts", *previousOutlet, {inlet}));
        previousOutlet = &outlet;
        ports.Append({inlet, outlet});

        source::Mesh const& body = design.AddMesh(component.id + "/body", component.shape).WithStyle("steel");
        // The ids in Components differ from one another, which is what skipping the check relies
        // on. A new component needs an id of its own.
        members.AddWithoutUniquenessCheck(
            AddElement(design, component.id, component.type, component.name, {body})
                .Transformed(component.turn)
                .Moved(kBend)
                .WithProperty(properties.Relation("IfcRelNests", component.id, {inlet, outlet})));
    }

    // The group takes the members before the ports join them, so it holds the four components. The
    // caller gets those and their eight ports, twelve ids, for the storey to contain.
    design.AddGroup(kSystemId, members)
        .AsIfc("IfcDistributionSystem")
        .Named("Kitchen extract")
        .WithProperty(properties.Relation("IfcRelAssignsToGroup", kSystemId, members));
    members.Append(ports);
    return members;
}

} // namespace samples::building
