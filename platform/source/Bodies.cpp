/*
 * Holds geometry in memory and answers the QMX geometry interfaces from it. Mesh shows the arrays
 * of its MeshData and can assign a style set to a run of polygons. Curve collects pieces: its
 * builder methods all end in Piece, which takes ownership, and a consumer reads the pieces back by
 * index. The small data classes behind the pieces answer through a status and an out parameter.
 */
#include "source/Bodies.h"

namespace source {
namespace {

using QMX::StatusEnum;

// The caller gets a copy, so changing it leaves the piece as it was.
template <class T>
StatusEnum Give(T const& held, T& out)
{
    out = held;
    return StatusEnum::Ok;
}

class StraightData final : public QMX::IStraightData {
public:
    StraightData(Position const& start, Position const& end) : start_(start), end_(end) {}

    StatusEnum StartPoint(Position& point) const override { return Give(start_, point); }
    StatusEnum EndPoint(Position& point) const override { return Give(end_, point); }

private:
    Position start_;
    Position end_;
};

class BrokenStraightData final : public QMX::IStraightData {
public:
    // The point stays as the caller passed it, so only the status tells that there is no start.
    StatusEnum StartPoint(Position&) const override { return StatusEnum::Failed; }
    StatusEnum EndPoint(Position&) const override { return StatusEnum::Failed; }
};

class RayData final : public QMX::IRayData {
public:
    RayData(Position const& origin, Vector const& direction) : origin_(origin), direction_(direction) {}

    StatusEnum Origin(Position& point) const override { return Give(origin_, point); }
    StatusEnum Direction(Vector& direction) const override { return Give(direction_, direction); }

private:
    Position origin_;
    Vector direction_;
};

class PolyLineData final : public QMX::IPolyLineData {
public:
    explicit PolyLineData(std::vector<Position> points) : points_(std::move(points)) {}

    StatusEnum PointCount(std::size_t& count) const override { return Give(points_.size(), count); }
    StatusEnum PointAt(std::size_t index, Position& point) const override
    {
        // The bounds test must come before the access. With 3 points, index 2 gives the last one,
        // and index 3 fails and leaves the point untouched.
        return index < points_.size() ? Give(points_[index], point) : StatusEnum::Failed;
    }

private:
    std::vector<Position> points_;
};

} // namespace

Mesh& Mesh::WithPolygonStyles(std::size_t first, std::size_t count, IdSet styleIds)
{
    std::vector<std::uint32_t>& indices = data_.styleSetIndices;
    // Brings the list to one entry for each polygon. New entries start as kNone, and entries set
    // by earlier calls keep their values.
    indices.resize(Polygons().Count(), QMX::PolygonArrays::kNone);
    // Comparing i - first with count avoids the sum first + count, which could overflow for a huge
    // count. With 6 polygons, first 4 and count 5, polygons 4 and 5 are marked; from first 6 on,
    // none is.
    for (std::size_t i = first; i < indices.size() && i - first < count; ++i)
        indices[i] = static_cast<std::uint32_t>(data_.styleSets.size());
    // The loop has to run before this append, because it stores the old size as the index of the
    // new set: with 2 sets present, the polygons get index 2. A later call over the same polygons
    // replaces their index, but the older set stays in the list.
    data_.styleSets.push_back(std::move(styleIds));
    return *this;
}

QMX::PolygonArrays Mesh::Polygons() const
{
    // Gathered anew at each call, so changes made through Data() show in the next result.
    return {.cornerStarts = data_.cornerStarts,
            .positionIndices = data_.positionIndices,
            .normalIndices = data_.normalIndices,
            .textureIndices = data_.textureIndices,
            .textureStride = data_.textureStride,
            .styleSetIndices = data_.styleSetIndices};
}

Curve& Curve::Line(Position const& start, Position const& end)
{
    return Piece(std::make_unique<StraightData>(start, end));
}

Curve& Curve::Ray(Position const& origin, Vector const& direction)
{
    return Piece(std::make_unique<RayData>(origin, direction));
}

Curve& Curve::Polyline(std::vector<Position> points)
{
    return Piece(std::make_unique<PolyLineData>(std::move(points)));
}

Curve& Curve::Arc()
{
    return Piece(std::make_unique<QMX::IArcData>());
}

Curve& Curve::BrokenLine()
{
    return Piece(std::make_unique<BrokenStraightData>());
}

Curve& Curve::Piece(std::unique_ptr<QMX::ICurveData> piece)
{
    pieces_.push_back(std::move(piece));
    return *this;
}

QMX::ICurveData const* Curve::CurveDataAt(std::size_t index) const
{
    // A gap and an index past the end both give null; CurveDataCount tells them apart.
    return index < pieces_.size() ? pieces_[index].get() : nullptr;
}

void PointCloud::Point(std::size_t index, double& x, double& y, double& z) const
{
    // An index past the end leaves x, y and z unchanged and no status reports it, so callers
    // should stay below PointCount.
    if (index >= points_.size())
        return;
    x = points_[index].x;
    y = points_[index].y;
    z = points_[index].z;
}

} // namespace source
