/*
 * Works out a sheet's unit and page, and maps positions to the integers of the stream. `SetUpPage`
 * fills a `SheetPage` step by step, and the conversion methods rely on its finished unit, extent
 * and scale. Two cases run through the code: a sheet with a definition keeps its own origin and
 * size, and one without is fitted to what is drawn.
 */
#include "sheet2d/SheetPage.h"

#include "host/Assertion.h"
#include "host/NumericConverter.h"
#include "host/Settings.h"
#include "host/Structure.h"
#include "toolkit/DgnExtensionDataUtil.h"
#include "toolkit/Units.h"

#include <algorithm>

namespace QMX {
namespace {

/// The longer side of a page, in logical units.
constexpr double kLogicalSpan = 1 << 20;
/// Within this of zero, the difference between any two coordinates can be coded.
constexpr double kCoordinateLimit = (1 << 30) - 1;
constexpr double kMetresPerMillimetre = 0.001;

SheetLengthUnit DescribeUnit(UnitTypeEnum type)
{
    SheetLengthUnit unit{.type = type};
    // The call also fills `metresPerUnit` and `isViewerUnit`, which the conversions below depend
    // on.
    unit.viewerName = ExporterUtil::ViewerLengthUnit(type, unit.metresPerUnit, unit.isViewerUnit);
    return unit;
}

SheetPageUnits ChoosePageUnits(SheetPage const& page)
{
    if (page.definition) {
        SheetPageUnits units;
        units.text =
            ExporterUtil::SheetUnit(page.definition->UnitType(), units.metresPerPageUnit, units.native);
        return units;
    }
    // Without a definition a sheet in inches gets a page in inches. Any other gets one in
    // millimetres, which is native only if the sheet is in millimetres too.
    if (page.unit.type == UnitTypeEnum::Inch)
        return {
            .text = SheetPageUnits::kInches, .metresPerPageUnit = page.unit.metresPerUnit, .native = true};
    return {.metresPerPageUnit = kMetresPerMillimetre, .native = page.unit.type == UnitTypeEnum::Millimeter};
}

void MeasurePage(SheetPage& page, double annotationScale)
{
    if (page.definition) {
        page.width = page.definition->Width();
        page.height = page.definition->Height();
    }
    ExporterUtil::SheetSize(page.extent, page.pageUnits.metresPerPageUnit, annotationScale,
                            page.definition.has_value(), page.unit.metresPerUnit, page.pageUnits.native,
                            page.width, page.height);
}

double PageToModelFactor(SheetPageUnits const& pageUnits, SheetLengthUnit const& unit)
{
    // A size that is not native counts as millimetres. A sheet in metres, if the viewer knows that
    // unit, gets 0.001 / 1 = 0.001, and one in inches without a definition gets 0.0254 / 0.0254 =
    // 1. A unit unknown to the viewer is shown in metres, so the metres are the factor.
    double const metres = pageUnits.native ? pageUnits.metresPerPageUnit : kMetresPerMillimetre;
    return unit.isViewerUnit ? metres / unit.metresPerUnit : metres;
}

double ScaleOf(SheetPage const& page)
{
    // A longer side of 420 viewer units gives 1048576 / 420, about 2496.6. At 1 or below the scale
    // stays at 1048576, which also avoids dividing by zero: a side of 0.42 then covers about
    // 440402 logical units, not the full span.
    double const longerSide = std::max(page.pageToModel * page.width, page.pageToModel * page.height);
    return longerSide > 1 ? kLogicalSpan / longerSide : kLogicalSpan;
}

std::int32_t ToCoordinate(double logical)
{
    // Clamping first keeps the value within the range of a 32-bit integer.
    return NumericConverter::DoubleToInt(std::clamp(logical, -kCoordinateLimit, kCoordinateLimit));
}

} // namespace

rhz::u32 SheetPage::LogicalLength(double pageLength) const
{
    return std::max<rhz::u32>(NumericConverter::DoubleToULong(pageToModel * pageLength * scale), 1);
}

std::array<double, rhz::kTransformSize> SheetPage::SourceToLogical() const
{
    double x = 0;
    double y = 0;
    ExporterUtil::SheetOrigin(extent, definition.has_value(), scale, unit.isViewerUnit, unit.metresPerUnit, x,
                              y);
    return {scale, 0, 0, 0, 0, scale, 0, 0, 0, 0, 1, 0, x, y, 0, 1};
}

rhz::point SheetPage::ToSheetPoint(double x, double y) const
{
    double const factor = unit.ViewerUnitsPerUnit() * scale;
    // With a definition, coordinates keep their distance from the sheet's origin. Without one, the
    // extent's lower corner becomes zero: with a factor of 1000 and a `minX` of 100, an x of 103
    // becomes 3000 instead of 103000.
    if (definition)
        return {ToCoordinate(factor * x), ToCoordinate(factor * y)};
    return {ToCoordinate(factor * (x - extent.minX)), ToCoordinate(factor * (y - extent.minY))};
}

UnitTypeEnum DetermineUnit(IModel const& sheet, UnitScaleSettings const* settings)
{
    UnitTypeEnum const target = settings != nullptr ? settings->ConstantTargetUnit() : UnitTypeEnum::Unknown;
    // A constant target outranks the sheet's display unit. Under any other scale type the target
    // is only the fallback for a sheet that names no unit.
    if (settings != nullptr && settings->UnitScaleType() == UnitScaleTypeEnum::Constant) {
        AssertionHook();
        if (target != UnitTypeEnum::Unknown)
            return target;
    }
    UnitTypeEnum const display = Ask(sheet, &IUnit::DisplayLengthUnit).value_or(UnitTypeEnum::Unknown);
    return display != UnitTypeEnum::Unknown ? display : target;
}

std::optional<SheetPage> SetUpPage(IModel const& sheet, UnitTypeEnum unit, SheetExtent const& extent)
{
    SheetPage page{.unit = DescribeUnit(unit), .extent = extent};
    DgnExtensionData::SheetDefinition definition;
    double annotationScale = 1;
    if (DgnExtensionDataUtil::SheetDefinitionOf(&sheet, definition, annotationScale))
        page.definition = std::move(definition);
    else if (!extent.IsValid())
        return std::nullopt;

    // The order matters: page units depend on the definition and the unit, the size on the page
    // units, the factor on both units, and the scale on the size and the factor.
    page.pageUnits = ChoosePageUnits(page);
    MeasurePage(page, annotationScale);
    page.pageToModel = PageToModelFactor(page.pageUnits, page.unit);
    page.scale = ScaleOf(page);
    return page;
}

} // namespace QMX
