/*
 * Looks up names and metre factors in one table and works out a sheet's page from them.
 * ViewerLengthUnit and UnitDisplayName answer from the table alone, while SheetUnit first checks
 * the shorter list of sheet units. The factor and the `native` flag that SheetUnit sets are what
 * SheetSize takes to reach millimetres or inches. SheetOrigin instead goes by whether a viewer
 * knows the unit, as ViewerLengthUnit reports it.
 */
#include "toolkit/Units.h"

#include <algorithm>
#include <array>

namespace QMX::ExporterUtil {
namespace {

using Unit = UnitTypeEnum;

// One row of the table. The defaults let angles, masses, times and survey lengths give a name
// only.
struct UnitFacts {
    Unit unit;
    char const* displayName;
    /// 0 for a unit that is not converted.
    double metres = 0;
    /// Null unless a viewer knows the unit.
    char const* viewerName = nullptr;
};

// Names and factors are those that existing packages hold, the odd plural and the rounding included.
constexpr UnitFacts kUnits[] = {
    {Unit::Yottameter, "yottameter", 1e24},
    {Unit::Zettameter, "zettameter", 1e21},
    {Unit::Exameter, "exameter", 1e18},
    {Unit::Petameter, "petameter", 1e15},
    {Unit::Terameter, "terameter", 1e12},
    {Unit::Gigameter, "gigameter", 1e9},
    {Unit::Megameter, "megameter", 1e6},
    {Unit::Kilometer, "kilometers", 1000},
    {Unit::Hectometer, "hectometer", 100},
    {Unit::Decameter, "decameter", 10},
    {Unit::Meter, "meter", 1, "meters"},
    {Unit::Decimeter, "decimeter", 0.1},
    {Unit::Centimeter, "centimeter", 0.01, "centimeters"},
    {Unit::Millimeter, "millimeter", 0.001, "millimeters"},
    {Unit::Micrometer, "micrometer", 1e-6},
    {Unit::Nanometer, "nanometer", 1e-9},
    {Unit::Picometer, "picometer", 1e-12},
    {Unit::Femtometer, "femtometer", 1e-15},
    {Unit::Attometer, "attometer", 1e-18},
    {Unit::Zeptometer, "zeptometer", 1e-21},
    {Unit::Yoctometer, "yoctometer", 1e-24},
    {Unit::AstronomicalUnit, "astronomicalunit", 149597870000.0},
    {Unit::Inch, "inch", 0.0254, "inches"},
    {Unit::Mil, "mil", 2.54e-5},
    {Unit::Microinch, "microinch", 2.54e-8},
    {Unit::Foot, "foot", 0.3048, "feet"},
    {Unit::Yard, "yard", 0.9144},
    {Unit::Mile, "mile", 1609.344},
    {Unit::Radian, "radian"},
    {Unit::Degree, "degree"},
    {Unit::Milligram, "milligram"},
    {Unit::Gram, "gram"},
    {Unit::Kilogram, "kilogram"},
    {Unit::Tonne, "tonne"},
    {Unit::Pound, "pound"},
    {Unit::Ounce, "ounce"},
    {Unit::Slug, "slug"},
    {Unit::Millisecond, "millisecond"},
    {Unit::Second, "second"},
    {Unit::Minute, "minute"},
    {Unit::Hour, "hour"},
    {Unit::Day, "day"},
    {Unit::Week, "week"},
    {Unit::Year, "year"},
    {Unit::SurveyInch, "survey in"},
    {Unit::SurveyFoot, "survey ft"},
    {Unit::SurveyYard, "survey yd"},
    {Unit::SurveyMile, "survey mi"},
};

/// A sheet in any other unit is taken to be in metres.
constexpr std::array kSheetUnits{Unit::Kilometer,  Unit::Meter, Unit::Centimeter, Unit::Millimeter,
                                 Unit::Micrometer, Unit::Inch,  Unit::Mil,        Unit::Microinch,
                                 Unit::Foot,       Unit::Yard,  Unit::Mile};

constexpr double kMillimetresPerMetre = 1000;

UnitFacts FactsOf(Unit unit)
{
    for (UnitFacts const& facts : kUnits) {
        if (facts.unit == unit)
            return facts;
    }
    // An unlisted unit gets an empty name, a factor of 0 and no viewer name, so callers need no
    // branch of their own for it.
    return {unit, ""};
}

} // namespace

// Foot gives "feet" and 0.3048. Yard gives "meters" and 0.9144 with `isViewerUnit` false, which
// tells the caller to multiply.
UTF8String ViewerLengthUnit(UnitTypeEnum unit, double& metresPerUnit, bool& isViewerUnit)
{
    UnitFacts const facts = FactsOf(unit);
    // For a degree the factor is 0 and the caller's value stays, so the caller must have set one
    // before the call.
    if (facts.metres != 0)
        metresPerUnit = facts.metres;
    isViewerUnit = facts.viewerName != nullptr;
    return isViewerUnit ? facts.viewerName : "meters";
}

UTF8String UnitDisplayName(UnitTypeEnum unit)
{
    return FactsOf(unit).displayName;
}

UTF8String SheetUnit(UnitTypeEnum unit, double& metresPerUnit, bool& native)
{
    bool const isSheetUnit = std::find(kSheetUnits.begin(), kSheetUnits.end(), unit) != kSheetUnits.end();
    // Unlike ViewerLengthUnit, this sets the factor for every unit. A decimetre has 0.1 in the
    // table but is not a sheet unit, so it gets 1.
    metresPerUnit = isSheetUnit ? FactsOf(unit).metres : 1;
    native = unit == Unit::Millimeter || unit == Unit::Inch;
    return unit == Unit::Inch ? "in" : "mm";
}

void SheetSize(Rect const& extent, double metresPerPageUnit, double annotationScale, bool hasSheetDefinition,
               double metresPerUnit, bool native, double& width, double& height)
{
    if (hasSheetDefinition) {
        // The definition's size is in page units of its own. A width of 2 with 0.0254 metres per
        // page unit and a scale of 1 becomes 50.8 mm; a native sheet takes the scale alone.
        double const factor =
            native ? annotationScale : annotationScale * metresPerPageUnit * kMillimetresPerMetre;
        width *= factor;
        height *= factor;
    } else if (extent.IsValid()) {
        // An extent 2 feet wide becomes 2 * 0.3048 * 1000 = 609.6 mm. A native extent is in the
        // page's unit already.
        double const factor = native ? 1 : metresPerUnit * kMillimetresPerMetre;
        width = extent.Width() * factor;
        height = extent.Height() * factor;
    }
}

void SheetOrigin(Rect const& extent, bool hasSheetDefinition, double scale, bool isViewerUnit,
                 double metresPerUnit, double& x, double& y)
{
    bool const startsAtExtent = !hasSheetDefinition && extent.IsValid();
    // A viewer unit needs no conversion. With a scale of 1 and `minX` at 10, a sheet in feet gives
    // x = -10, and one in yards, which the viewer reads as metres, gives -9.144.
    double const factor = isViewerUnit ? scale : scale * metresPerUnit;
    // Negated, because moving the extent's lower corner to the page's corner shifts the model's
    // origin the other way.
    x = -(factor * (startsAtExtent ? extent.minX : 0));
    y = -(factor * (startsAtExtent ? extent.minY : 0));
}

} // namespace QMX::ExporterUtil
