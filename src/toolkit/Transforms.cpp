/*
 * Turns the host's matrices into package transforms, applies them to points and rectangles, and
 * bounds curves. OrIdentity stands between a null matrix and the code that reads elements. For a
 * curve, a visitor gathers one box over the pieces in the curve's own coordinates, and
 * CurveBoundingBox transforms that box once at the end.
 */
#include "toolkit/Transforms.h"

#include "host/NumericConverter.h"

namespace QMX::ExporterUtil {
namespace {

namespace math = zantrell::nimbrel::core::math;
using Box = zantrell::nimbrel::package::BoundingBox<float>;
using NumericConverter::DoubleToFloat;

constexpr int kTranslationColumn = 3;

// The using-declaration keeps the base's other Visit overloads visible, which the overrides here
// would otherwise hide.
class CurveBounds final : public CurveDataVisitor {
public:
    using CurveDataVisitor::Visit;

    void Visit(IStraightData const& straight) override
    {
        Position start, end;
        // Both ends are read before either is added, so a piece that fails halfway adds nothing.
        if (Succeeded(straight.StartPoint(start)) && Succeeded(straight.EndPoint(end))) {
            Add(start);
            Add(end);
        }
    }

    void Visit(IRayData const& ray) override
    {
        constexpr double kRayLength = 1000;
        Position origin;
        Vector direction;
        if (Succeeded(ray.Origin(origin)) && Succeeded(ray.Direction(direction))) {
            Add(origin);
            // A ray has no end, so a second point stands for it: origin (1, 0, 0) and direction
            // (0, 1, 0) add (1, 1000, 0).
            Add(origin + kRayLength * direction);
        }
    }

    void Visit(IPolyLineData const& line) override
    {
        std::size_t count = 0;
        if (!Succeeded(line.PointCount(count)))
            return;
        for (std::size_t index = 0; index < count; ++index) {
            // A point that cannot be read is left out, not taken to be the origin.
            Position point;
            if (Succeeded(line.PointAt(index, point)))
                Add(point);
        }
    }

    Box const& Result() const { return box_; }

private:
    void Add(Position const& point)
    {
        box_.extendBy({DoubleToFloat(point.x), DoubleToFloat(point.y), DoubleToFloat(point.z)});
    }

    Box box_;
};

} // namespace

Matrix3d const& OrIdentity(Matrix3d const* matrix)
{
    // Static, because the function returns a reference that must outlive the call.
    static Matrix3d const identity;
    return matrix ? *matrix : identity;
}

math::IAffineTransform::Owner ToAffineTransform(Matrix3d const* matrix)
{
    Matrix3d const& m = OrIdentity(matrix);
    std::array<float, 9> columns{};
    // The array is filled column by column: the element in row 1, column 2 goes to index 7.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row)
            columns[3 * column + row] = DoubleToFloat(m.Element(row, column));
    }
    math::Matrix3<float> linear;
    linear.SetValue(columns.data());
    // The translation stays in double, so a large offset keeps digits that a float would drop.
    math::Vector3<double> const translation{
        m.Element(0, kTranslationColumn), m.Element(1, kTranslationColumn), m.Element(2, kTranslationColumn)};
    return math::IAffineTransform::create(linear, translation, math::Vector<float>::GetResabs());
}

Position TransformPoint(Position const& point, Matrix3d const* matrix, bool scaleByLastDiagonal)
{
    Matrix3d const& m = OrIdentity(matrix);
    auto const linear = [&](int row) {
        return m.Element(row, 0) * point.x + m.Element(row, 1) * point.y + m.Element(row, 2) * point.z;
    };
    double const scale = scaleByLastDiagonal ? m.Element(3, 3) : 1;
    std::optional<Transf> const affine = m.QMXTransf();
    // The scale is applied before the translation is added. With an identity linear part, element
    // (3, 3) of 2 and a translation of (5, 0, 0), the point (1, 0, 0) goes to (7, 0, 0), not (12,
    // 0, 0).
    return Position{linear(0), linear(1), linear(2)} * scale + (affine ? affine->Translation() : Vector());
}

void TransformRect(Rect& rect, Matrix3d const* matrix)
{
    // Gathered apart from `rect`, whose sides the loops still read. All four corners count, since
    // a rotation can make any of them the extreme: a quarter turn takes 0..2 by 0..1 to -1..0 by
    // 0..2.
    Rect bounds;
    for (double const y : {rect.minY, rect.maxY}) {
        for (double const x : {rect.minX, rect.maxX}) {
            Position const corner = TransformPoint({x, y, 0}, matrix, /*scaleByLastDiagonal=*/true);
            bounds.ExtendBy(corner.x, corner.y);
        }
    }
    rect = bounds;
}

bool IsReflection(Matrix3d const* matrix)
{
    // A null matrix and one without an affine form both end as nullopt, and so as "no reflection".
    std::optional<Transf> const affine = matrix ? matrix->QMXTransf() : std::nullopt;
    return affine && affine->Reflect();
}

bool PathHasReflection(IdSet const& path, ObjectRegistry const& registry)
{
    return std::any_of(path.begin(), path.end(), [&](UTF8String const& id) {
        IPlacedObject const* const object = FindObject<IPlacedObject>(registry, id);
        return object && IsReflection(object->Transform());
    });
}

std::optional<Box> CurveBoundingBox(ICurve const* curve)
{
    if (!curve)
        return std::nullopt;

    CurveBounds bounds;
    for (std::size_t index = 0; index < curve->CurveDataCount(); ++index) {
        if (ICurveData const* const piece = curve->CurveDataAt(index))
            piece->AcceptVisitor(bounds);
    }
    Box const& box = bounds.Result();
    // Checked before the transform, so a curve without a readable point gives no box at all.
    if (box.isEmpty())
        return std::nullopt;

    Matrix3d const* const matrix = curve->Transform();
    return matrix && !matrix->IsIdentity() ? box.getTransformedBox(*ToAffineTransform(matrix)) : box;
}

} // namespace QMX::ExporterUtil
