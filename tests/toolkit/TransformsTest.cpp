/*
 * Checks matrix transforms of points and rectangles, the search for a mirror along a path of ids,
 * the box around a curve and the point clouds that mark a box. The matrix tests share TurnAndMove,
 * and the expected values are small enough to work out by hand.
 */
#include "toolkit/Transforms.h"

#include "source/Design.h"
#include "toolkit/KPXPointCloud.h"

#include <gtest/gtest.h>

namespace QMX::ExporterUtil {
namespace {

using zantrell::nimbrel::package::BoundingBox;
using zantrell::nimbrel::package::Point3;

/// A quarter turn about z, and then a move.
Matrix3d TurnAndMove(Vector const& offset)
{
    // The first three arguments are where the x, y and z axes go, so (1, 2, 3) turns to (-2, 1, 3)
    // before the offset is added.
    return Transf({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, offset);
}

TEST(Transforms, APackageTransformMovesPointsAsTheMatrixDoes)
{
    EXPECT_TRUE(ToAffineTransform(nullptr)->isIdentity());

    // A float could not hold 5e9 - 2, as its steps are 512 wide there, so the result must keep
    // double precision.
    Matrix3d const far = TurnAndMove({5e9, 0.25, 0});
    EXPECT_EQ(ToAffineTransform(&far)->transformPoint({1, 2, 3}), (Point3<double>{5e9 - 2, 1.25, 3}));
}

TEST(Transforms, TheLastDiagonalScalesAllButTheTranslation)
{
    Matrix3d matrix = TurnAndMove({10, 20, 30});
    // With the flag false the turned point (-2, 1, 3) is just moved, to (8, 21, 33). With true it
    // is doubled first, to (-4, 2, 6), and then moved to (6, 22, 36).
    matrix.SetElement(3, 3, 2);
    EXPECT_EQ(TransformPoint({1, 2, 3}, &matrix, false), (Position{8, 21, 33}));
    EXPECT_EQ(TransformPoint({1, 2, 3}, &matrix, true), (Position{6, 22, 36}));

    // x becomes 10 - 2y and y becomes 20 + 2x. The y range 1 to 3 thus gives x from 8 down to 4,
    // and the edges have to be put in order again.
    Rect rect{0, 1, 4, 3};
    TransformRect(rect, &matrix);
    EXPECT_EQ(rect, (Rect{4, 20, 8, 28}));

    // A value here makes the result lose its translation: what is left is the turned point.
    matrix.SetElement(3, 0, 1);
    EXPECT_EQ(TransformPoint({1, 2, 3}, &matrix, false), (Position{-2, 1, 3}));
}

TEST(Transforms, TwoMirrorsOnAPathDoNotCancel)
{
    source::Design design;
    ObjectRegistry registry;
    RegisterObject(&design.AddInstance("x", "part").Scaled(-1, 1, 1), registry);
    RegisterObject(&design.AddInstance("y", "part").Scaled(1, -1, 1), registry);
    RegisterObject(&design.AddInstance("turned", "part").Scaled(-1, -1, 1), registry);
    RegisterObject(&design.AddInstance("plain", "part"), registry);
    RegisterObject(&design.AddPart("part"), registry);

    // "turned" mirrors two axes in one transform, which amounts to a half turn and not a
    // reflection. In the last check the mirrors sit on two separate instances, and either one is
    // enough.
    EXPECT_FALSE(PathHasReflection({"turned", "plain", "unknown", "part"}, registry));
    EXPECT_TRUE(PathHasReflection({"plain", "x"}, registry));
    EXPECT_TRUE(PathHasReflection({"x", "y"}, registry));
}

/// Counts one point more than it can give.
class ShortPolyline final : public IPolyLineData {
public:
    explicit ShortPolyline(Position const& point) : point_(point) {}

    StatusEnum PointCount(std::size_t& count) const override
    {
        count = 2;
        return StatusEnum::Ok;
    }
    StatusEnum PointAt(std::size_t index, Position& point) const override
    {
        if (index != 0)
            return StatusEnum::Failed;
        point = point_;
        return StatusEnum::Ok;
    }

private:
    Position point_;
};

TEST(Transforms, ACurvesBoxHoldsThePiecesThatCanBeRead)
{
    source::Curve curve("c");
    EXPECT_FALSE(CurveBoundingBox(nullptr));
    // None of these four pieces contributes a point, so there is no box, rather than an empty one.
    EXPECT_FALSE(CurveBoundingBox(&curve.Arc().BrokenLine().Piece(nullptr).Polyline({})));

    curve.Ray({1, 1, 1}, {1, 0, 0}).Line({1, 2, 1}, {1, 5, 1}).Polyline({{1, 1, 2}, {1, 1, 7}});
    curve.Piece(std::make_unique<ShortPolyline>(Position{1, 3, 3}));
    // The ray counts as 1000 long, which gives the 1001. The short polyline's readable point lies
    // inside the box; if its failed second point were added as zeros, the minimum would drop to 0.
    auto const box = CurveBoundingBox(&curve.Moved({0, 0, 10}));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getMin(), (Point3<float>{1, 1, 11}));
    EXPECT_EQ(box->getMax(), (Point3<float>{1001, 5, 17}));
}

TEST(KPXPointCloud, MarksTheCornersOrTheCentreOfABox)
{
    BoundingBox<float> const box({1, 2, 3}, {2, 6, 9});
    auto const corners = MakeBoxCornersPointCloud("corners", box);
    EXPECT_EQ(corners->Id(), "corners");
    EXPECT_EQ(corners->PointAt(0), (Position{1, 2, 3}));
    EXPECT_EQ(corners->PointAt(1), (Position{2, 6, 9}));

    auto const centre = MakeBoxCentrePointCloud("centre", box);
    EXPECT_EQ(centre->PointCount(), 1);
    EXPECT_EQ(centre->PointAt(0), (Position{1.5, 4, 6}));
    // An index past the end gives a default position.
    EXPECT_EQ(centre->PointAt(1), Position());
}

} // namespace
} // namespace QMX::ExporterUtil
