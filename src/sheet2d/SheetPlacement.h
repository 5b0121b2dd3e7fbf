// Where an object's points come to lie on its sheet, in the sheet's unit.
#pragma once

#include "host/Object.h"

#include <optional>

namespace QMX::SheetPlacement {

/// How much of a transform is converted when its object has another unit than the sheet.
enum class UnitConversion {
    /// For a body, whose coordinates are in its unit.
    Whole,
    /// For an instance or a set, whose children convert their own coordinates.
    TranslationOnly,
};

/// The object's own transform in the sheet's unit, followed by that of its parent.
Matrix3d ComputeTransform(IPlacedObject const& object, UnitConversion conversion, UnitTypeEnum sheetUnit,
                          Matrix3d const& parent);

inline Matrix3d ChildTransform(IPlacedObject const& body, UnitTypeEnum sheetUnit, Matrix3d const& parent)
{
    return ComputeTransform(body, UnitConversion::Whole, sheetUnit, parent);
}

/// None when the point has no finite place. Whatever has such a point is neither drawn nor measured.
std::optional<Position> Place(Position const& point, Matrix3d const& transform);

} // namespace QMX::SheetPlacement
