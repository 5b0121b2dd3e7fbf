/*
 * Checks the numeric ground that the rest of the host relies on: transforms and matrices, vectors,
 * conversions that saturate, and polygon index arrays. Expected points are worked out by hand, so
 * they pin down conventions such as the order of multiplication and the place of the translation.
 * Other cases feed in NaN, huge numbers or broken indices and require a defined answer.
 */
#include "host/NumericConverter.h"
#include "host/PolygonMesh.h"
#include "host/Transforms.h"

#include <gtest/gtest.h>

#include <set>

namespace QMX {
namespace {

using MathUtil::kPI;
using MathUtil::TransformPosition;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectNear(Position const& actual, Position const& expected)
{
    // A NaN in the result fails this check too, because it compares as not less than the bound.
    EXPECT_LT((actual - expected).Length(), 1e-12) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Transforms, TheLeftOperandActsFirst)
{
    Transf const move = Transf::TranslateTransf({1, 0, 0});
    // The axis has length 2, so it has to be normalised before the turn.
    Transf const turn = Transf::RotateTransf(kPI / 2, {0, 0, 2});

    // Moving first takes (1, 0, 0) to (2, 0, 0), and the quarter turn takes that to (0, 2, 0). In
    // the other order, next line, the turn gives (0, 1, 0) and the move (1, 1, 0).
    ExpectNear((move * turn).Apply(Position{1, 0, 0}), {0, 2, 0});
    ExpectNear(TransformPosition({1, 0, 0}, TransformUtil::ConcatenateTransforms(turn, move)), {1, 1, 0});
    EXPECT_EQ(Matrix3d(move).Element(0, 3), 1);
    EXPECT_NEAR(Matrix3d(turn).Element(1, 0), 1, 1e-12);
}

TEST(Transforms, AMirroredScaledTransformKnowsItselfAndItsInverse)
{
    Transf const transf = Transf::ScaleTransf(-1, 2, 4) * Transf::RotateTransf(1, {1, 2, 3}) *
                          Transf::TranslateTransf({5, 6, 7});

    // The scale factors multiply to -8. The minus sign makes it a reflection, and the cube root of
    // 8 gives the uniform scaling 2.
    EXPECT_TRUE(transf.Reflect());
    EXPECT_NEAR(transf.Scaling(), 2, 1e-12);
    ExpectNear(transf.Inverse().Apply(transf.Apply(Position{1, -2, 3})), {1, -2, 3});
}

TEST(Transforms, TheLastRowScalesTheLinearPartOrMakesTheMatrixProjective)
{
    Matrix3d matrix = Transf::TranslateTransf({1, 0, 0});
    // The 2 multiplies the linear part and leaves the translation alone: (1, 1, 0) becomes (2, 2,
    // 0), then (3, 2, 0).
    matrix.SetElement(3, 3, 2);
    ExpectNear(TransformPosition({1, 1, 0}, matrix), {3, 2, 0});

    // Now the divisor depends on x, which no affine transform can express, so the conversion
    // yields nothing.
    matrix.SetElement(3, 0, 1);
    EXPECT_FALSE(matrix.QMXTransf());
}

TEST(Transforms, AChangeOfUnitScalesEverythingOrOnlyTheTranslation)
{
    using enum UnitTypeEnum;
    Matrix3d const move = Transf::TranslateTransf({1, 0, 0});

    // One foot plus a move of one foot is 2 feet, or 24 inches. With just the translation scaled,
    // the next line gives 1 + 12 = 13.
    ExpectNear(TransformPosition({1, 0, 0}, TransformUtil::UnitScaleTransform(move, Foot, Inch)), {24, 0, 0});
    ExpectNear(TransformPosition({1, 0, 0}, TransformUtil::UnitScaleTranslate(move, Foot, Inch)), {13, 0, 0});
    EXPECT_EQ(TransformUtil::UnitScaleTransform(move, Unknown, Meter), move);
}

TEST(Vectors, OrthogonalIsAUnitVectorAtARightAngle)
{
    for (Vector const& vector : {Vector{1, 0, 0}, {0, -3, 0}, {0, 0, 1}, {1, 1, 1}}) {
        EXPECT_NEAR(vector.Orthogonal().Length(), 1, 1e-12);
        EXPECT_TRUE(MathUtil::IsPerpendicular(vector, vector.Orthogonal(), MathUtil::kZEROTOLERANCE));
    }
}

TEST(Vectors, NaNIsASafeMapKeyAndBothZerosAreOne)
{
    // A plain comparison finds NaN equivalent to every number, which breaks the ordering that a
    // set needs. Here the two NaN positions fall together, as do 0 and -0, leaving three.
    std::set<Position> const positions{{0, 0, 0}, {kNaN, 0, 0}, {-0.0, 0, 0}, {1, 0, 0}, {kNaN, 0, 0}};
    EXPECT_EQ(positions.size(), 3U);
}

TEST(NumericConverter, SaturatesInsteadOfOverflowing)
{
    using namespace NumericConverter;
    // A value this close below a whole number is taken as that number, whereas 64.75 further down
    // loses its fraction.
    EXPECT_EQ(DoubleToULong(1048575.9999), 1048576U);
    EXPECT_EQ(DoubleToULong(1e300), 0xFFFFFFFFU);
    EXPECT_EQ(DoubleToULong(-1), 0U);
    EXPECT_EQ(DoubleToInt(kNaN), 0);
    EXPECT_EQ(FloatToUChar(64.75F), 64);
    EXPECT_EQ(FloatToUChar(300), 255);
    EXPECT_EQ(SizeToInt(std::size_t{1} << 40), 0x7FFFFFFF);
}

TEST(PolygonArrays, APolygonNeverReachesOutsideItsArrays)
{
    constexpr std::uint32_t kNone = PolygonArrays::kNone;
    // Polygon i runs from start i to start i + 1. Polygon 0 has corners 0 to 2 and polygon 1
    // corners 3 to 6. Polygon 2 would run backwards from 7 to 5, polygon 3 would end at 99, beyond
    // the 7 corners, and polygon 4 has no end.
    std::uint32_t const starts[] = {0, 3, 7, 5, 99};
    std::uint32_t const positions[] = {0, 1, 2, 3, 4, 5, 6};
    std::uint32_t const normals[] = {kNone, kNone, kNone, 1, 1, 1, 1};
    // With a stride of 2, corner 2 finds its texture index at 4, which is 9. Polygon 1 would need
    // entries from 6 on, which do not exist, so it has no textures.
    std::uint32_t const textures[] = {7, 0, 8, 0, 9, 0};
    PolygonArrays const polygons{starts, positions, normals, textures, 2};

    EXPECT_FALSE(polygons.At(0).HasNormalIndices());
    EXPECT_EQ(polygons.At(0).TextureIndexAt(2), 9U);
    EXPECT_EQ(polygons.At(1).normalIndices.size(), 4U);
    EXPECT_FALSE(polygons.At(1).HasTextureIndices());
    for (std::size_t const broken : {2, 3, 4})
        EXPECT_EQ(polygons.At(broken).VertexCount(), 0U);

    // Times this stride, the corners 4 and 8 come out as 4 and 8 again.
    std::uint32_t const wideStarts[] = {4, 8};
    std::uint32_t const eight[] = {0, 1, 2, 3, 4, 5, 6, 7};
    // In 64 bits, 4 times this stride is 2^64 + 4 and wraps to 4. A range check after the
    // multiplication would accept it, so the overflow has to be caught before.
    PolygonArrays const wrapping{wideStarts, eight, {}, eight, (std::size_t{1} << 62) + 1};
    EXPECT_EQ(wrapping.At(0).VertexCount(), 4U);
    EXPECT_FALSE(wrapping.At(0).HasTextureIndices());
}

} // namespace
} // namespace QMX
