// The host's units as a viewer names them, and the size and origin of a sheet's page.
#pragma once

#include "host/Units.h"
#include "toolkit/Rect.h"

namespace QMX::ExporterUtil {

/// A viewer knows metres, centimetres, millimetres, inches and feet. Any other unit is answered "meters",
/// and the caller converts its coordinates. A unit without a known factor leaves `metresPerUnit` alone.
UTF8String ViewerLengthUnit(UnitTypeEnum unit, double& metresPerUnit, bool& isViewerUnit);

/// Empty for a unit without a name.
UTF8String UnitDisplayName(UnitTypeEnum unit);

/// The unit of the page: "in" for inches, else "mm". It is `native` when that is the sheet's own unit.
UTF8String SheetUnit(UnitTypeEnum unit, double& metresPerUnit, bool& native);

/// The page's size in page units. With a sheet definition, `width` and `height` come in as the definition's;
/// without one they are the extent's, and are left alone when that is not valid.
void SheetSize(Rect const& extent, double metresPerPageUnit, double annotationScale, bool hasSheetDefinition,
               double metresPerUnit, bool native, double& width, double& height);

/// Where the model's origin lies on the page, in the units that `scale` leads to.
void SheetOrigin(Rect const& extent, bool hasSheetDefinition, double scale, bool isViewerUnit,
                 double metresPerUnit, double& x, double& y);

} // namespace QMX::ExporterUtil
