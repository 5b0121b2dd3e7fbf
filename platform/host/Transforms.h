// Transforms act on column vectors. Every product and concatenation applies its left operand first.
#pragma once

#include "host/Units.h"
#include "host/Vectors.h"

#include <array>
#include <optional>

namespace QMX {

/// An affine transform; the identity by default.
class Transf {
public:
    Transf() = default;
    /// From the images of the three axes and of the origin.
    Transf(Vector const& x, Vector const& y, Vector const& z, Vector const& translation)
        : axes_{x, y, z}, translation_(translation)
    {}

    static Transf TranslateTransf(Vector const& offset);
    /// By radians, counter-clockwise when the axis points at the viewer. A zero axis gives the identity.
    static Transf RotateTransf(double angle, Vector const& axis);
    static Transf ScaleTransf(double x, double y, double z);

    std::array<Vector, 3> const& Axes() const { return axes_; }
    Vector const& Translation() const { return translation_; }
    /// Whether it mirrors.
    bool Reflect() const { return Determinant() < 0; }
    /// The factor by which it stretches lengths; the geometric mean where the axes differ.
    double Scaling() const;
    /// The identity for a transform that flattens space.
    Transf Inverse() const;

    Vector Apply(Vector const& v) const { return axes_[0] * v.x + axes_[1] * v.y + axes_[2] * v.z; }
    Position Apply(Position const& p) const { return Position{} + (Apply(p - Position{}) + translation_); }

    friend Transf operator*(Transf const& first, Transf const& second);

private:
    double Determinant() const;

    std::array<Vector, 3> axes_{Vector{1, 0, 0}, Vector{0, 1, 0}, Vector{0, 0, 1}};
    Vector translation_;
};

/// A 4 x 4 matrix, the identity by default. The translation is column 3, and element (3, 3) is a further
/// factor on the linear part.
class Matrix3d {
public:
    Matrix3d() = default;
    Matrix3d(Transf const& transf) { SetTransf(transf); }

    /// Rows and columns run from 0 to 3.
    double Element(int row, int column) const { return rows_[row][column]; }
    void SetElement(int row, int column, double value) { rows_[row][column] = value; }

    bool IsIdentity() const { return *this == Matrix3d(); }

    /// None for a projective matrix, whose last row does not start with three zeros.
    std::optional<Transf> QMXTransf() const;
    void SetTransf(Transf const& transf);

    friend bool operator==(Matrix3d const&, Matrix3d const&) = default;

private:
    std::array<std::array<double, 4>, 4> rows_{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
};

// The functions below ignore the projective part of a matrix.

namespace TransformUtil {

Matrix3d ConcatenateTransforms(Matrix3d const& first, Matrix3d const& second);

/// The matrix followed by the change of unit. Unchanged unless both units are lengths.
Matrix3d UnitScaleTransform(Matrix3d const& matrix, UnitTypeEnum from, UnitTypeEnum to);
/// The matrix with only its translation converted. Unchanged unless both units are lengths.
Matrix3d UnitScaleTranslate(Matrix3d const& matrix, UnitTypeEnum from, UnitTypeEnum to);

} // namespace TransformUtil

namespace MathUtil {

Position TransformPosition(Position const& position, Matrix3d const& matrix);
/// Leaves out the translation, and does not normalise.
Vector TransformVector(Vector const& vector, Matrix3d const& matrix);

} // namespace MathUtil
} // namespace QMX
