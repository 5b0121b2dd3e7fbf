/*
 * Maps a geometry kind to a view of a string literal, so the result stays valid for good.
 */
#include "kpx/geometry/BodyRecord.h"

namespace QMX {

std::u16string_view GeometryKindName(GeometryKind kind)
{
    switch (kind) {
    case GeometryKind::Mesh: return u"mesh";
    case GeometryKind::Curve: return u"curve";
    case GeometryKind::Point: return u"point";
    case GeometryKind::PointCloud: return u"pointcloud";
    default: return u"none";
    }
}

} // namespace QMX
