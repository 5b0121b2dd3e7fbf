// The page of a sheet, and the way from the sheet's unit to the integers of the drawing stream.
#pragma once

#include "extension_data/Dgn.h"
#include "rhz/types.h"
#include "sheet2d/Occurrences.h"

#include <array>
#include <optional>

namespace QMX {

class IModel;
class UnitScaleSettings;

/// The unit in which a sheet is modelled.
struct SheetLengthUnit {
    UnitTypeEnum type = UnitTypeEnum::Unknown;
    double metresPerUnit = 1;
    /// Whether a viewer knows it. Any other unit is shown in metres.
    bool isViewerUnit = false;
    UTF8String viewerName;

    double ViewerUnitsPerUnit() const { return isViewerUnit ? 1 : metresPerUnit; }
};

/// The unit in which its paper is measured.
struct SheetPageUnits {
    static constexpr char kMillimetres[] = "mm";
    static constexpr char kInches[] = "in";

    UTF8String text = kMillimetres;
    /// With a sheet definition this is of the definition's unit, whichever that is.
    double metresPerPageUnit = 1;
    /// Whether the page's size comes in this unit and needs no conversion.
    bool native = false;
};

struct SheetPage {
    SheetLengthUnit unit;
    /// Without one, the page is cut to the extent.
    std::optional<DgnExtensionData::SheetDefinition> definition;
    SheetExtent extent;

    SheetPageUnits pageUnits;
    /// In page units.
    double width = 0;
    double height = 0;
    /// Viewer units for each page unit.
    double pageToModel = 1;
    /// Logical units for each viewer unit.
    double scale = 1;

    /// A page length in logical units; at least 1.
    rhz::u32 LogicalLength(double pageLength) const;
    /// From viewer units to logical units, with the translation in elements 12 and 13.
    std::array<double, rhz::kTransformSize> SourceToLogical() const;
    /// From the sheet's unit: truncated toward zero, and held to what the stream can code.
    rhz::point ToSheetPoint(double x, double y) const;
};

/// `Unknown` when neither the settings, which may be null, nor the sheet name a unit.
UnitTypeEnum DetermineUnit(IModel const& sheet, UnitScaleSettings const* settings);

/// None for a sheet that has neither a definition nor anything to draw.
std::optional<SheetPage> SetUpPage(IModel const& sheet, UnitTypeEnum unit, SheetExtent const& extent);

} // namespace QMX
