// Meshes, curves, points and point clouds in memory.
#pragma once

#include "host/Curve.h"
#include "source/Object.h"
#include "source/Shapes.h"

namespace source {

// A mesh whose getters read straight from data_, without checking that its arrays fit together.
// Spans that it has handed out may dangle once the arrays behind them grow or are replaced, so
// finish changing the mesh before reading it.
class Mesh final : public PlacedObject<Mesh, QMX::IPolygonMesh> {
public:
    Mesh(UTF8String id, MeshData data) : PlacedObject(std::move(id)), data_(std::move(data)) {}

    // Gives direct write access to everything the getters report, including the style set indices
    // that WithPolygonStyles fills in.
    MeshData& Data() { return data_; }
    Mesh& SingleSided() { return Set(data_.singleSided, true); }
    /// Gives a run of polygons a style set of their own.
    Mesh& WithPolygonStyles(std::size_t first, std::size_t count, IdSet styleIds);

    std::span<Position const> Positions() const override { return data_.positions; }
    QMX::PolygonArrays Polygons() const override;
    std::span<QMX::Normal const> Normals() const override { return data_.normals; }
    std::span<QMX::TextureCoordinateSet const> TextureCoordinateSets() const override
    {
        return data_.textureSets;
    }
    std::span<IdSet const> StyleSets() const override { return data_.styleSets; }
    std::span<QMX::FaceSegmentInfo const> FaceSegments() const override { return data_.faces; }
    std::span<QMX::EdgeSegmentInfo const> EdgeSegments() const override { return data_.edges; }
    bool IsClockwise() const override { return data_.clockwise; }
    bool IsSingleSided() const override { return data_.singleSided; }

private:
    MeshData data_;
};

// A curve made of pieces in the order in which they were appended. Nothing checks that one piece
// starts where the last one ended.
class Curve final : public PlacedObject<Curve, QMX::ICurve> {
public:
    using PlacedObject::PlacedObject;

    /// Each call appends a piece.
    Curve& Line(Position const& start, Position const& end);
    Curve& Ray(Position const& origin, Vector const& direction);
    Curve& Polyline(std::vector<Position> points);
    /// A piece of a kind that consumers cannot read.
    Curve& Arc();
    /// A line whose queries fail.
    Curve& BrokenLine();
    /// Null leaves a gap.
    Curve& Piece(std::unique_ptr<QMX::ICurveData> piece);

    // Gaps count too: after Line, a null Piece and another Line, the count is 3 and index 1 gives
    // null.
    std::size_t CurveDataCount() const override { return pieces_.size(); }
    QMX::ICurveData const* CurveDataAt(std::size_t index) const override;

private:
    // Owns the pieces. Each lives in its own allocation, so a pointer from CurveDataAt stays valid
    // when later appends make the vector grow.
    std::vector<std::unique_ptr<QMX::ICurveData>> pieces_;
};

class Point final : public PlacedObject<Point, QMX::IPoint> {
public:
    Point(UTF8String id, Position const& location) : PlacedObject(std::move(id)), location_(location) {}

    // Changes only what IsNetVisible reports; the location is still answered.
    Point& NetHidden() { return Set(netVisible_, false); }

    Position Location() const override { return location_; }
    bool IsNetVisible() const override { return netVisible_; }

private:
    Position location_;
    bool netVisible_ = true;
};

// Points that are read one at a time by index, with their number fixed at construction.
class PointCloud final : public PlacedObject<PointCloud, QMX::IPointCloud> {
public:
    PointCloud(UTF8String id, std::vector<Position> points)
        : PlacedObject(std::move(id)), points_(std::move(points))
    {}

    std::size_t PointCount() const override { return points_.size(); }
    // Within this class the name Point means this method and not the class Point above.
    void Point(std::size_t index, double& x, double& y, double& z) const override;

private:
    std::vector<Position> points_;
};

} // namespace source
