// The shape of a grid's axis, in the document's coordinates. Shapes are equal when they match in plan.
#pragma once

#include "host/Vectors.h"

#include <deque>
#include <limits>
#include <variant>

namespace QMX {

struct AECGridAxisLineSegment {
    Position start;
    Position end;

    bool operator==(AECGridAxisLineSegment const& other) const;
};

struct AECGridCirclularArcSegment {
    Position center;
    Position start;
    Position midPoint;
    Position end;

    bool operator==(AECGridCirclularArcSegment const& other) const;
};

using AECGridAxisSegment = std::variant<AECGridAxisLineSegment, AECGridCirclularArcSegment>;

/// Not valid until it holds a point.
struct GridAxisBox {
    static constexpr double kFar = std::numeric_limits<double>::max();

    Position min{kFar, kFar, kFar};
    Position max{-kFar, -kFar, -kFar};

    bool IsValid() const { return max.x >= min.x && max.y >= min.y && max.z >= min.z; }
    void Extend(Position const& point);
};

struct GridAxis {
    std::deque<AECGridAxisSegment> segments;
    GridAxisBox box;
};

} // namespace QMX
