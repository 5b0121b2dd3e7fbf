// The kinds of body that a sheet draws.
#pragma once

#include "host/Curve.h"
#include "host/Geometry.h"
#include "host/PolygonMesh.h"

namespace QMX {

/// One callable made of several, such as a lambda for each kind of body.
template <class... Calls>
struct Overloaded : Calls... {
    using Calls::operator()...;
};
template <class... Calls>
Overloaded(Calls...) -> Overloaded<Calls...>;

/// Calls `visit` with the object as the kind of body that a sheet draws: a curve, a polygon mesh, a point or
/// a point cloud. Answers false, and calls nothing, for any other object.
///
/// This is the one list of these kinds. What measures, describes or paints them goes through it, with
/// something for each kind, so that a kind added here has to be handled everywhere.
template <class Visit>
bool VisitDrawnBody(IObject const& object, Visit const& visit)
{
    if (auto const* const curve = As<ICurve>(&object))
        visit(*curve);
    else if (auto const* const mesh = As<IPolygonMesh>(&object))
        visit(*mesh);
    else if (auto const* const point = As<IPoint>(&object))
        visit(*point);
    else if (auto const* const cloud = As<IPointCloud>(&object))
        visit(*cloud);
    else
        return false;
    return true;
}

} // namespace QMX
