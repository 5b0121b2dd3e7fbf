// The spatial structure of a building around the elements made so far. Chance alone would seldom form it.

#include "hostile/Traits.h"

namespace fuzz {
namespace {

using namespace QMX;

struct IfcObject {
    source::Assembly& assembly;
    source::Instance& instance;
};

// Makes an assembly and one instance of it in a section of their own. The type goes on the
// instance, so a parent lists the instance and not the assembly. The children are taken by value,
// so a hostile addition stays out of the caller's set.
IfcObject AddObject(Draft& draft, char const* type, IdSet children)
{
    draft.in.StartSection();
    if (draft.in.Hostile())
        children.AddWithoutUniquenessCheck(draft.ids.Ahead(Kind::Instance));
    source::Assembly& assembly =
        Modelled(draft, draft.design.AddAssembly(draft.ids.New(Kind::Component), children));
    source::Instance& instance =
        Placed(draft, draft.design.AddInstance(draft.ids.New(Kind::Instance), assembly));
    return {assembly, instance.AsIfc(type)};
}

source::AnyValue Cell(Draft& draft, source::AnyValue const& sound)
{
    return draft.in.Hostile() ? source::AnyValue(AnyValue(draft)) : sound;
}

// The same curves serve twice: each has a row in the axis table, and together they form the set
// that the grid holds. So a sound AxisCurve cell names geometry found below the grid.
UTF8String AddGrid(Draft& draft)
{
    IdSet const curves = draft.ids.SomeEarlier(3, {Kind::Curve});
    std::vector<std::vector<source::AnyValue>> axes;
    for (UTF8String const& curve : curves)
        axes.push_back({Cell(draft, draft.in.Any<UTF8String>().Str()), Cell(draft, ValueId(curve)),
                        Cell(draft, draft.in.Any<bool>())});
    UTF8String const table = draft.design.Properties().Table(draft.in.OneOf({"UAxes", "VAxes"}),
                                                             {"AxisTag", "AxisCurve", "SameSense"}, axes);

    source::GeometricSet const& set =
        Placed(draft, draft.design.AddSet(draft.ids.New(Kind::Container), curves));
    return AddObject(draft, "IfcGrid", {set, draft.ids.Earlier(Kind::Instance)}).instance.WithProperty(table);
}

UTF8String AddAlignment(Draft& draft)
{
    Ids& ids = draft.ids;
    IdSet children = ids.SomeEarlier(2, {Kind::Curve, Kind::Container});
    // The segment receives a copy of the children and then joins them. From {g1, j0} and a segment
    // l4, the segment holds {g1, j0} and the alignment {g1, j0, l4}, so both reach the same
    // geometry.
    children.AddWithoutUniquenessCheck(AddObject(draft, "IfcAlignmentSegment", children).instance);
    IfcObject const alignment =
        AddObject(draft, draft.in.OneOf({"IfcAlignment", "IfcAlignmentVertical"}), children);

    bool const isAxis = draft.in.OneIn(2);
    // An optional, so that the hostile Fill can alter it. The name below still follows isAxis, and
    // the two can then disagree.
    std::optional type = isAxis ? ConfigTypeEnum::Axis : ConfigTypeEnum::FootPrint;
    if (draft.in.Hostile())
        draft.in.Fill(type);
    alignment.assembly.WithConfiguration(
        draft.design
            .AddConfiguration(ids.New(Kind::Configuration), type,
                              ids.SomeEarlier(3, {Kind::Curve, Kind::Container}))
            .Named(isAxis ? "Axis|Curve3D" : "FootPrint|Curve2D"));
    return alignment.instance;
}

UTF8String AddStorey(Draft& draft, IdSet elements)
{
    if (draft.in.OneIn(2))
        elements.AddWithoutUniquenessCheck(AddGrid(draft));
    // Half of the storeys have a number as elevation, the others a value of any kind.
    source::AnyValue const elevation =
        draft.in.OneIn(2) ? source::AnyValue(draft.in.Any<double>()) : source::AnyValue(AnyValue(draft));
    UTF8String const attributes =
        draft.design.Properties().SetOf("IfcBuildingStorey_attributes", {{"Elevation", elevation}});
    return AddObject(draft, "IfcBuildingStorey", elements).instance.WithProperty(attributes);
}

} // namespace

UTF8String AddBuilding(Draft& draft)
{
    Choices& in = draft.in;
    // The elements of all storeys are picked before the first storey exists. Picked one storey at
    // a time, they could include the instance of an earlier storey, and storeys would nest.
    auto const contents = in.UpTo(3, [&] { return draft.ids.SomeEarlier(4, {Kind::Instance}); });
    IdSet storeys;
    for (IdSet const& elements : contents)
        storeys.AddWithoutUniquenessCheck(AddStorey(draft, elements));

    // Built from the inside out, as each level needs the id of the one it holds: storeys, building
    // or bridge, site, project. The alignment stands beside the building on the site.
    IdSet onSite{AddObject(draft, in.OneIn(6) ? "IfcBridge" : "IfcBuilding", storeys).instance};
    if (in.OneIn(2))
        onSite.AddWithoutUniquenessCheck(AddAlignment(draft));
    source::Instance const& site = AddObject(draft, "IfcSite", onSite).instance;
    return Modelled(draft, draft.design.AddAssembly(draft.ids.New(Kind::Component), {site}))
        .AsIfc("IfcProject", {.ownerHistory = in.OneIn(3) ? AnyOwnerHistory(in) : nullptr});
}

} // namespace fuzz
