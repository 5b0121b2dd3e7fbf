// Placeholder geometry for nodes that the source gives none.
#pragma once

#include "host/Geometry.h"
#include "package/BoundingBox.h"

#include <memory>
#include <vector>

namespace QMX {

class KPXPointCloud final : public IPointCloud {
public:
    explicit KPXPointCloud(UTF8String id, std::vector<Position> points = {});

    UTF8String const& Id() const override { return id_; }
    std::size_t PointCount() const override { return points_.size(); }
    void Point(std::size_t index, double& x, double& y, double& z) const override;

private:
    std::vector<Position> points_;
    UTF8String id_;
};

namespace ExporterUtil {

/// The minimum corner, then the maximum.
std::unique_ptr<KPXPointCloud>
MakeBoxCornersPointCloud(UTF8String const& id, zantrell::nimbrel::package::BoundingBox<float> const& box);

std::unique_ptr<KPXPointCloud>
MakeBoxCentrePointCloud(UTF8String const& id, zantrell::nimbrel::package::BoundingBox<float> const& box);

} // namespace ExporterUtil
} // namespace QMX
