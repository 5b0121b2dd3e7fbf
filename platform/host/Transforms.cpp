/*
 * Builds, combines and inverts affine transforms, and moves them in and out of 4x4 matrices. A
 * Transf holds three axes, which are the images of the unit vectors, and a translation; in a
 * product the left factor acts first. The matrix functions that apply or concatenate go through
 * AffinePart and do not look at the first three elements of the bottom row.
 */
#include "host/Transforms.h"

namespace QMX {
namespace {

using MathUtil::Cross;
using MathUtil::Dot;

constexpr int kLast = 3;

Vector Column(Matrix3d const& matrix, int column)
{
    return {matrix.Element(0, column), matrix.Element(1, column), matrix.Element(2, column)};
}

void SetColumn(Matrix3d& matrix, int column, Vector const& values)
{
    matrix.SetElement(0, column, values.x);
    matrix.SetElement(1, column, values.y);
    matrix.SetElement(2, column, values.z);
}

Transf AffinePart(Matrix3d const& matrix)
{
    double const scale = matrix.Element(kLast, kLast);
    return {Column(matrix, 0) * scale, Column(matrix, 1) * scale, Column(matrix, 2) * scale,
            Column(matrix, kLast)};
}

double UnitFactor(UnitTypeEnum from, UnitTypeEnum to)
{
    // Without two length units there is nothing to convert, so the values stay as they are.
    if (!UnitUtil::IsLengthUnit(from) || !UnitUtil::IsLengthUnit(to))
        return 1;
    return UnitUtil::ScaleFactorToCM(from) / UnitUtil::ScaleFactorToCM(to);
}

} // namespace

Transf Transf::TranslateTransf(Vector const& offset)
{
    return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, offset};
}

Transf Transf::RotateTransf(double angle, Vector const& axis)
{
    Vector const unit = MathUtil::Normalize(axis);
    if (unit == Vector())
        return {};

    // Rodrigues' formula: the part along the axis stays and the rest turns, by an angle in
    // radians. A quarter turn about z takes x to y.
    auto const rotate = [&](Vector const& v) {
        Vector const along = unit * Dot(unit, v);
        return along + (v + -along) * std::cos(angle) + Cross(unit, v) * std::sin(angle);
    };
    return {rotate({1, 0, 0}), rotate({0, 1, 0}), rotate({0, 0, 1}), {}};
}

Transf Transf::ScaleTransf(double x, double y, double z)
{
    return {{x, 0, 0}, {0, y, 0}, {0, 0, z}, {}};
}

double Transf::Scaling() const
{
    // The cube root of the volume factor: scales of 1, 2 and 4 give 8 and so 2. A mirroring
    // transform still answers a positive number.
    return std::cbrt(std::abs(Determinant()));
}

Transf Transf::Inverse() const
{
    double const determinant = Determinant();
    if (determinant == 0)
        return {};

    // The rows of the inverse.
    Vector const a = Cross(axes_[1], axes_[2]) * (1 / determinant);
    Vector const b = Cross(axes_[2], axes_[0]) * (1 / determinant);
    Vector const c = Cross(axes_[0], axes_[1]) * (1 / determinant);
    // Undoes the steps in reverse: the offset is taken away first, then the axes are inverted. The
    // rows a, b and c are passed as columns because Transf takes axes.
    return TranslateTransf(-translation_) * Transf({a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {});
}

double Transf::Determinant() const
{
    return Dot(axes_[0], Cross(axes_[1], axes_[2]));
}

Transf operator*(Transf const& first, Transf const& second)
{
    return {second.Apply(first.axes_[0]), second.Apply(first.axes_[1]), second.Apply(first.axes_[2]),
            second.Apply(first.translation_) + second.translation_};
}

std::optional<Transf> Matrix3d::QMXTransf() const
{
    // A matrix with a projective bottom row has no Transf. The comparison is exact, so even a tiny
    // rounding remainder gives nullopt.
    if (Element(kLast, 0) != 0 || Element(kLast, 1) != 0 || Element(kLast, 2) != 0)
        return std::nullopt;
    return AffinePart(*this);
}

void Matrix3d::SetTransf(Transf const& transf)
{
    for (int column = 0; column < kLast; ++column)
        SetColumn(*this, column, transf.Axes()[column]);
    SetColumn(*this, kLast, transf.Translation());
    // SetColumn writes the top three rows only, so the bottom one is set by itself.
    rows_[kLast] = {0, 0, 0, 1};
}

Matrix3d TransformUtil::ConcatenateTransforms(Matrix3d const& first, Matrix3d const& second)
{
    return AffinePart(first) * AffinePart(second);
}

Matrix3d TransformUtil::UnitScaleTransform(Matrix3d const& matrix, UnitTypeEnum from, UnitTypeEnum to)
{
    double const factor = UnitFactor(from, to);
    Matrix3d scaled = matrix;
    // Scales the axes as well as the offset, so the result maps the same input to coordinates in
    // the new unit. UnitScaleTranslate converts the offset alone.
    for (int column = 0; column <= kLast; ++column)
        SetColumn(scaled, column, Column(matrix, column) * factor);
    return scaled;
}

Matrix3d TransformUtil::UnitScaleTranslate(Matrix3d const& matrix, UnitTypeEnum from, UnitTypeEnum to)
{
    Matrix3d scaled = matrix;
    SetColumn(scaled, kLast, Column(matrix, kLast) * UnitFactor(from, to));
    return scaled;
}

Position MathUtil::TransformPosition(Position const& position, Matrix3d const& matrix)
{
    return AffinePart(matrix).Apply(position);
}

Vector MathUtil::TransformVector(Vector const& vector, Matrix3d const& matrix)
{
    return AffinePart(matrix).Apply(vector);
}

} // namespace QMX
