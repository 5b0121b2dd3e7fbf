// Bodies, and the containers that hold nothing but geometry.

#include "hostile/Traits.h"

namespace fuzz {
namespace {

using QMX::Position;
using Positions = std::vector<Position>;

// Answers the body itself, not what Placed answers, so that AddCurve can go on to add pieces and
// AddBody can hide a point.
template <class Body>
Body& Shaped(Draft& draft, Body& body)
{
    AttachBodyData(draft, Placed(draft, body));
    return body;
}

void AddPiece(Choices& in, source::Curve& curve)
{
    // The hostile piece comes on top of an ordinary one: there is no return here, so the switch
    // still runs.
    if (in.Hostile())
        in.OneIn(2) ? curve.BrokenLine() : curve.Piece(nullptr);
    switch (in.Below(6)) {
    case 0: curve.Arc(); break;
    case 1: curve.Ray(in.Any<Position>(), in.Any<QMX::Vector>()); break;
    case 2:
    case 3: curve.Line(in.Any<Position>(), in.Any<Position>()); break;
    default: curve.Polyline(in.Any<Positions>());
    }
}

void AddCurve(Draft& draft)
{
    source::Curve& curve = Shaped(draft, draft.design.AddCurve(draft.ids.New(Kind::Curve)));
    // One to three pieces, or none at all in a hostile moment.
    for (std::size_t pieces = draft.in.Hostile() ? 0 : 1 + draft.in.Below(3); pieces > 0; --pieces)
        AddPiece(draft.in, curve);
}

void AddBody(Draft& draft)
{
    source::Design& design = draft.design;
    // Taken ahead of the switch because the order in which arguments are evaluated is unspecified.
    // Drawn beside the position or the mesh, the same bytes could give different designs with
    // different compilers.
    QMX::UTF8String const id = draft.ids.New(Kind::Body);
    switch (draft.in.Below(8)) {
    case 0: Shaped(draft, design.AddPoint(id, draft.in.Any<Position>())); break;
    case 1: Shaped(draft, design.AddPoint(id, draft.in.Any<Position>())).NetHidden(); break;
    case 2: Shaped(draft, design.AddPointCloud(id, draft.in.Any<Positions>())); break;
    default: Shaped(draft, design.AddMesh(id, AnyMesh(draft)));
    }
}

void AddCalloutElement(Draft& draft)
{
    QMX::IdSet const bodies = draft.ids.SomeEarlier(3, {Kind::Body, Kind::Curve});
    Placed(draft, draft.design.AddCalloutElement(draft.ids.New(Kind::Element), bodies));
}

void AddContainer(Draft& draft)
{
    source::Design& design = draft.design;
    Ids& ids = draft.ids;
    // Drawn before New raises the count of containers. The other way round, Earlier could answer
    // the new container's own id, and it would hold itself without a hostile moment.
    QMX::IdSet const children = ids.SomeEarlier(3, {Kind::Body, Kind::Curve, Kind::Container});
    QMX::UTF8String const id = ids.New(Kind::Container);
    switch (draft.in.Below(5)) {
    case 0: Placed(draft, design.AddSketch(id, ids.SomeEarlier(3, {Kind::Curve}))); break;
    case 1: Placed(draft, design.AddCallout(id, ids.SomeEarlier(2, {Kind::Element}))); break;
    case 2: Placed(draft, design.AddExtensionGeometry(id, children)); break;
    default: Placed(draft, design.AddSet(id, children));
    }
}

} // namespace

// The order matters, as SomeEarlier knows only ids already issued. Callout elements name bodies
// and curves, and containers name all three; run too early, they would get "absent" instead.
void AddBodies(Draft& draft)
{
    draft.Repeat(1, 4, AddCurve);
    draft.Repeat(1, 5, AddBody);
    draft.Repeat(1, 2, AddCalloutElement);
    draft.Repeat(1, 4, AddContainer);
}

} // namespace fuzz
