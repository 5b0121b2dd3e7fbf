#pragma once

#include "package/Types.h"

#include <algorithm>
#include <cmath>

namespace zantrell::nimbrel::package {

/// A box along the axes. An empty one has both corners at zero.
template <class T>
class BoundingBox {
public:
    BoundingBox() = default;
    /// The two corners may come in any order.
    BoundingBox(Point3<T> const& corner, Point3<T> const& opposite)
    {
        extendBy(corner);
        extendBy(opposite);
    }

    bool isEmpty() const { return isEmpty_; }
    Point3<T> const& getMin() const { return min_; }
    Point3<T> const& getMax() const { return max_; }

    /// A point that is not finite is left out.
    void extendBy(Point3<T> const& point)
    {
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
            return;
        if (isEmpty_)
            min_ = max_ = point;
        isEmpty_ = false;
        min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
        max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
    }

    void merge(BoundingBox const& other)
    {
        if (other.isEmpty_)
            return;
        extendBy(other.min_);
        extendBy(other.max_);
    }

    /// The box around the eight transformed corners. An empty box stays empty.
    [[nodiscard]] BoundingBox getTransformedBox(IAffineTransform const& transform) const
    {
        BoundingBox result;
        for (int corner = 0; corner < 8 && !isEmpty_; ++corner) {
            Point3<double> const moved = transform.transformPoint(
                {(corner & 1 ? max_ : min_).x, (corner & 2 ? max_ : min_).y, (corner & 4 ? max_ : min_).z});
            result.extendBy({static_cast<T>(moved.x), static_cast<T>(moved.y), static_cast<T>(moved.z)});
        }
        return result;
    }

private:
    Point3<T> min_;
    Point3<T> max_;
    bool isEmpty_ = true;
};

} // namespace zantrell::nimbrel::package
