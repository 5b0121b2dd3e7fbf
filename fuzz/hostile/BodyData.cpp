// The extension data of meshes, curves, points and point clouds.

#include "extension_data/Origin.h"
#include "extension_data/Shapes.h"
#include "hostile/Extensions.h"

namespace fuzz {
namespace {

using namespace QMX::KPXConsumerExtensionData;
using QMX::Position;
using QMX::Vector;
using QMX::DGNCurveMergeExtensionData::DGNCurveSegments;

SurfaceGeometry AnySurface(Choices& in)
{
    // All alternatives are made before one is picked, and a braced list is evaluated from left to
    // right. So both numbers and both directions are drawn even when the empty surface wins.
    return in.OneOf<SurfaceGeometry>(
        {{},
         PlaneGeometry{in.Any<Position>(), in.Any<Vector>()},
         CylinderGeometry{in.Any<double>(), in.Any<Position>(), in.Any<Vector>()}});
}

CurveGeometry AnyEdge(Choices& in)
{
    // Drawn up front and present two times in three, but it reaches the result only if the circle
    // is picked below.
    auto const arc = in.Maybe([&] {
        return CircularArc{in.Any<Vector>(), in.Any<double>(), in.Any<double>()};
    });
    return in.OneOf<CurveGeometry>(
        {{},
         LineGeometry{in.Any<Position>(), in.Any<Vector>()},
         CircleGeometry{in.Any<double>(), in.Any<Position>(), in.Any<Vector>(), arc}});
}

TopologyGeometry AnyTopology(Choices& in)
{
    return {in.UpTo(3, [&] { return AnySurface(in); }), in.UpTo(3, [&] { return AnyEdge(in); }),
            in.Any<QMX::Matrix3d>()};
}

DGNCurveSegments AnySegments(Draft& draft)
{
    return {draft.in.UpTo(3, [&] {
        // The ids come from Property objects made so far. While there are none, each one asked for
        // is "absent".
        return DGNCurveSegments::Segment{draft.in.Any<std::uint32_t>(), draft.in.Any<std::int64_t>(),
                                         draft.ids.SomeEarlier(2, {Kind::Property})};
    })};
}

} // namespace

// Each kind of data has its own draw, so a body can carry none of the five or all of them. Every
// Attach may also spoil its text, apart from what is chosen here.
void AttachBodyData(Draft& draft, source::Extensions& body)
{
    Choices& in = draft.in;
    if (in.OneIn(3))
        Attach(in, body, AnyTopology(in));
    if (in.OneIn(6))
        Attach(in, body, TextureVertex3DSet{in.Any<std::vector<Position>>()});
    if (in.OneIn(4))
        Attach(in, body, QMX::ConfigurationExtensionData::ConfigurationChildExtensionData{!in.OneIn(4)});
    if (in.OneIn(4))
        Attach(in, body, AnySegments(draft));
    if (in.OneIn(6))
        Attach(in, body, QMX::DgnExtensionData::GeometryInfo{in.Hostile(), in.Any<std::int64_t>()});
}

} // namespace fuzz
