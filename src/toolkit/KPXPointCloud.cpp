/*
 * Holds a list of points as a point cloud, and builds such clouds from a bounding box: either its
 * two extreme corners or its centre.
 */
#include "toolkit/KPXPointCloud.h"

namespace QMX {

KPXPointCloud::KPXPointCloud(UTF8String id, std::vector<Position> points)
    : points_(std::move(points)), id_(std::move(id))
{}

// An index past the end leaves the three outputs as they were, so a caller should set them
// beforehand.
void KPXPointCloud::Point(std::size_t index, double& x, double& y, double& z) const
{
    if (index >= PointCount())
        return;
    x = points_[index].x;
    y = points_[index].y;
    z = points_[index].z;
}

namespace ExporterUtil {

using Box = zantrell::nimbrel::package::BoundingBox<float>;

std::unique_ptr<KPXPointCloud> MakeBoxCornersPointCloud(UTF8String const& id, Box const& box)
{
    auto const& min = box.getMin();
    auto const& max = box.getMax();
    return std::make_unique<KPXPointCloud>(
        id, std::vector<Position>{{min.x, min.y, min.z}, {max.x, max.y, max.z}});
}

std::unique_ptr<KPXPointCloud> MakeBoxCentrePointCloud(UTF8String const& id, Box const& box)
{
    auto const& min = box.getMin();
    auto const& max = box.getMax();
    // The centre is half the sum of the corners: 2 and 6 give 8, then 4.
    Position const sum{max.x + min.x, max.y + min.y, max.z + min.z};
    return std::make_unique<KPXPointCloud>(id, std::vector{sum * 0.5});
}

} // namespace ExporterUtil
} // namespace QMX
