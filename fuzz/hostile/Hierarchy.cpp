// Parts, assemblies, files and their instances, and what lists them from outside the tree.

#include "host/OpaqueObjects.h"
#include "hostile/Traits.h"

namespace fuzz {
namespace {

using QMX::IdSet;
using QMX::UTF8String;

// clang-format off
constexpr char const* kElementTypes[] = {
    "IfcWall", "IfcWall", "IfcDoor", "IfcSpace", "IfcSpace", "IfcOpeningElement", "IfcDistributionPort",
    "IfcDistributionPort", "IfcFlowSegment", "IfcMappedItem", "IfcAlignmentSegment", "IfcBridgePart",
    "IfcBuildingStorey", "IfcGrid", "IfcBuilding", "Proxy", ""};
// clang-format on

constexpr char const* kGroupTypes[] = {"IfcGroup", "IfcSystem", "IfcDistributionSystem", "IfcZone", ""};

// A kind listed twice is drawn twice as often, so two of three picks are instances. They come from
// the whole design, so a path need not lie in the assembly that it is used for.
IdSet AnyPath(Ids& ids)
{
    return ids.SomeEarlier(2, {Kind::Instance, Kind::Instance, Kind::Body});
}

void AddAssembly(Draft& draft)
{
    Ids& ids = draft.ids;
    IdSet const children =
        ids.SomeEarlier(4, {Kind::Instance, Kind::Instance, Kind::Body, Kind::Curve, Kind::Container});
    source::Assembly& assembly =
        Modelled(draft, draft.design.AddAssembly(ids.New(Kind::Component), children));
    // Two assemblies in three have no visibility override, and each further one has a chance of
    // one in three.
    while (draft.in.OneIn(3))
        assembly.WithVisibilityOverride(AnyPath(ids), draft.in.Any<bool>());
    while (draft.in.OneIn(3))
        assembly.WithStyleOverride(AnyPath(ids), ids.SomeEarlier(2, {Kind::Style}));
}

void AddPart(Draft& draft)
{
    IdSet const children = draft.ids.SomeEarlier(3, {Kind::Body, Kind::Body, Kind::Curve, Kind::Container});
    Modelled(draft, draft.design.AddPart(draft.ids.New(Kind::Component), children));
}

// A file lists components directly, without instances between. They are drawn before New, so it
// doesn't list itself unless an id goes astray.
void AddFile(Draft& draft)
{
    IdSet const children = draft.ids.SomeEarlier(2, {Kind::Component});
    Modelled(draft, draft.design.AddFile(draft.ids.New(Kind::Component), children));
}

void AddInstance(Draft& draft)
{
    Ids& ids = draft.ids;
    // Earlier favours late components, so this is often an instance of the one just made, though
    // older ones get reused too.
    source::Instance& instance =
        Placed(draft, draft.design.AddInstance(ids.New(Kind::Instance), ids.Earlier(Kind::Component)));
    AttachInstanceData(draft, instance);
    // Hostility flips the rule: an IFC design now and then has an instance without a type, and any
    // other design one with a type.
    if (draft.isIfc != draft.in.Hostile())
        instance.AsIfc(draft.in.OneFrom(kElementTypes),
                       {draft.in.Maybe([&] { return ids.Ahead(Kind::Group); })});
}

void AddComponentAndInstances(Draft& draft)
{
    // Assemblies, parts and files are made in the proportion 3 to 2 to 1, and at least one
    // instance follows each.
    draft.in.OneOf({AddAssembly, AddAssembly, AddAssembly, AddPart, AddPart, AddFile})(draft);
    do
        AddInstance(draft);
    while (draft.in.OneIn(3));
}

void AddGroup(Draft& draft)
{
    // Ahead looks at no counts, so a group can list itself, or two groups each other, without a
    // hostile moment.
    IdSet const members = draft.ids.SomeAhead(4, {Kind::Instance, Kind::Instance, Kind::Body, Kind::Group});
    source::Group& group = Styled(draft, draft.design.AddGroup(draft.ids.New(Kind::Group), members));
    // A type object can occur in any design, IFC or not, and then excludes the kind of group
    // chosen below.
    if (draft.in.OneIn(3))
        group.AsIfcType(draft.in.OneOf({"IfcWallType", "IfcDoorStyle", ""}));
    else if (draft.isIfc != draft.in.Hostile())
        group.AsIfc(draft.in.OneFrom(kGroupTypes));
}

void AddLayer(Draft& draft)
{
    Ids& ids = draft.ids;
    IdSet const members = ids.SomeEarlier(6, {Kind::Body, Kind::Curve, Kind::Container, Kind::Instance});
    source::Layer& layer = draft.design.AddLayer(ids.New(Kind::Other), draft.in.Any<std::int32_t>(), members);
    layer.Named(draft.in.Any<UTF8String>());
    while (draft.in.OneIn(2))
        layer.WithStyle(ids.Earlier(Kind::Style));
}

// The pack expands into one captureless lambda for each interface, all converted to the same
// function pointer, and one of them is called. With the interfaces as template arguments, the
// function keeps the signature that Repeat takes.
template <class... Interfaces>
void AddOneOpaque(Draft& draft)
{
    using Adder = void (*)(source::Design&, UTF8String const&);
    draft.in.OneOf<Adder>({[](source::Design& design, UTF8String const& id) {
        design.Add<source::Opaque<Interfaces>>(id);
    }...})(draft.design, draft.ids.New(Kind::Other));
}

} // namespace

void AddHierarchy(Draft& draft)
{
    using namespace QMX;
    // Comes first so that a component exists, barring a stray id, when the next stage begins with
    // a file, which draws its children from the components made so far.
    draft.Repeat(1, 1, AddPart);
    draft.Repeat(1, 7, AddComponentAndInstances);
    draft.Repeat(0, 1,
                 AddOneOpaque<IAnimation, IAssemblyFeatureOverride, IBrep, ICoordSys, IGenericObject, ILight,
                              ILod, IWorkAxis, IWorkPlane, IWorkPoint>);
}

void AddGroupsAndLayers(Draft& draft)
{
    draft.Repeat(0, 4, AddGroup);
    draft.Repeat(0, 3, AddLayer);
}

} // namespace fuzz
