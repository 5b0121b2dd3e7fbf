#include "kpx/views/ReferencePoint.h"

#include "kpx/views/Conversions.h"

namespace QMX {
namespace {

using TransformUtil::ConcatenateTransforms;

Vector TranslationOf(Matrix3d const& matrix)
{
    return {matrix.Element(0, 3), matrix.Element(1, 3), matrix.Element(2, 3)};
}

Matrix3d Translated(Matrix3d const& matrix, Vector const& offset)
{
    return ConcatenateTransforms(matrix, Transf::TranslateTransf(offset));
}

Matrix3d WithScaledTranslation(Matrix3d const& matrix, double scale)
{
    Vector const translation = TranslationOf(matrix);
    return scale == 1 ? matrix : Translated(Translated(matrix, -translation), scale * translation);
}

/// From +Y to true north; 0 when the context does not ask for the turn.
double TrueNorthAngle(GeometryRepresentationContext const& context)
{
    if (!Ask(context, &GeometryRepresentationContext::ShouldApplyTrueNorthRotation).value_or(false))
        return 0;
    std::optional<Vector> const north = Ask(context, &GeometryRepresentationContext::TrueNorth);
    return north ? std::atan2(north->y, north->x) - MathUtil::kPI * 0.5 : 0;
}

/// The translation stays where it is.
Matrix3d TurnedBack(Matrix3d const& matrix, double angle, Vector const& axis)
{
    if (MathUtil::IsEqual(angle, 0, MathUtil::kZEROTOLERANCE))
        return matrix;
    Vector const translation = TranslationOf(matrix);
    Transf const turn = Transf::RotateTransf(angle, axis).Inverse();
    return Translated(ConcatenateTransforms(Translated(matrix, -translation), turn), translation);
}

} // namespace

Matrix3d ReferencePointTransform(GeometryRepresentationContext const& context, UnitTypeEnum objectUnit,
                                 std::optional<Matrix3d> const& mapConversion, Vector const& up)
{
    double const scale = LengthScale(context.WorldCoordinateSystemUnit(), objectUnit);
    Matrix3d const world = WithScaledTranslation(context.WorldCoordinateSystem(), scale);
    if (mapConversion)
        return ConcatenateTransforms(world, WithScaledTranslation(*mapConversion, scale));
    return TurnedBack(world, TrueNorthAngle(context), up);
}

} // namespace QMX
