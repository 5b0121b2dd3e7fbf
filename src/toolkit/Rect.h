#pragma once

#include <algorithm>
#include <limits>

namespace QMX {

/// A rectangle along the axes. It starts around nothing, and is valid once it holds a point.
struct Rect {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    bool IsValid() const { return maxX >= minX && maxY >= minY; }
    double Width() const { return maxX - minX; }
    double Height() const { return maxY - minY; }

    void ExtendBy(double x, double y)
    {
        *this = {std::min(minX, x), std::min(minY, y), std::max(maxX, x), std::max(maxY, y)};
    }

    friend bool operator==(Rect const&, Rect const&) = default;
};

} // namespace QMX
