/*
 * Gives the matrix from an object's coordinates to its sheet's, and places single points with it.
 * A result can serve as the parent for the object's children.
 */
#include "sheet2d/SheetPlacement.h"

#include "toolkit/Transforms.h"

#include <cmath>

namespace QMX::SheetPlacement {

Matrix3d ComputeTransform(IPlacedObject const& object, UnitConversion conversion, UnitTypeEnum sheetUnit,
                          Matrix3d const& parent)
{
    Matrix3d own = ExporterUtil::OrIdentity(object.Transform());
    // An object that names no unit counts as being in the sheet's, so nothing is converted.
    UnitTypeEnum const unit = Ask(object, &IUnit::LengthUnit).value_or(sheetUnit);
    if (unit != sheetUnit)
        own = conversion == UnitConversion::Whole ? TransformUtil::UnitScaleTransform(own, unit, sheetUnit)
                                                  : TransformUtil::UnitScaleTranslate(own, unit, sheetUnit);
    return TransformUtil::ConcatenateTransforms(own, parent);
}

std::optional<Position> Place(Position const& point, Matrix3d const& transform)
{
    Position const placed = ExporterUtil::TransformPoint(point, &transform, /*scaleByLastDiagonal=*/false);
    // The z value is not tested; x and y decide.
    return std::isfinite(placed.x) && std::isfinite(placed.y) ? std::optional(placed) : std::nullopt;
}

} // namespace QMX::SheetPlacement
