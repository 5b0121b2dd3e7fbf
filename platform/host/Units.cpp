#include "host/Units.h"

#include <algorithm>

namespace QMX::UnitUtil {
namespace {

struct UnitFacts {
    UnitTypeEnum unit;
    std::string_view name;
    /// 0 when it is no length.
    double centimetres = 0;
};

constexpr double kSurveyFoot = 120000.0 / 3937;

constexpr UnitFacts kUnknownUnit{UnitTypeEnum::Unknown, "Unknown"};

constexpr UnitFacts kUnits[] = {
    {UnitTypeEnum::Yottameter, "Yottameter", 1e26},
    {UnitTypeEnum::Zettameter, "Zettameter", 1e23},
    {UnitTypeEnum::Exameter, "Exameter", 1e20},
    {UnitTypeEnum::Petameter, "Petameter", 1e17},
    {UnitTypeEnum::Terameter, "Terameter", 1e14},
    {UnitTypeEnum::Gigameter, "Gigameter", 1e11},
    {UnitTypeEnum::Megameter, "Megameter", 1e8},
    {UnitTypeEnum::Kilometer, "Kilometer", 1e5},
    {UnitTypeEnum::Hectometer, "Hectometer", 1e4},
    {UnitTypeEnum::Decameter, "Decameter", 1e3},
    {UnitTypeEnum::Meter, "Meter", 100},
    {UnitTypeEnum::Decimeter, "Decimeter", 10},
    {UnitTypeEnum::Centimeter, "Centimeter", 1},
    {UnitTypeEnum::Millimeter, "Millimeter", 0.1},
    {UnitTypeEnum::Micrometer, "Micrometer", 1e-4},
    {UnitTypeEnum::Nanometer, "Nanometer", 1e-7},
    {UnitTypeEnum::Picometer, "Picometer", 1e-10},
    {UnitTypeEnum::Femtometer, "Femtometer", 1e-13},
    {UnitTypeEnum::Attometer, "Attometer", 1e-16},
    {UnitTypeEnum::Zeptometer, "Zeptometer", 1e-19},
    {UnitTypeEnum::Yoctometer, "Yoctometer", 1e-22},
    {UnitTypeEnum::AstronomicalUnit, "AstronomicalUnit", 1.495978707e13},
    {UnitTypeEnum::Inch, "Inch", 2.54},
    {UnitTypeEnum::Mil, "Mil", 2.54e-3},
    {UnitTypeEnum::Microinch, "Microinch", 2.54e-6},
    {UnitTypeEnum::Foot, "Foot", 30.48},
    {UnitTypeEnum::Yard, "Yard", 91.44},
    {UnitTypeEnum::Mile, "Mile", 160934.4},
    {UnitTypeEnum::Radian, "Radian"},
    {UnitTypeEnum::Degree, "Degree"},
    {UnitTypeEnum::Milligram, "Milligram"},
    {UnitTypeEnum::Gram, "Gram"},
    {UnitTypeEnum::Kilogram, "Kilogram"},
    {UnitTypeEnum::Tonne, "Tonne"},
    {UnitTypeEnum::Pound, "Pound"},
    {UnitTypeEnum::Ounce, "Ounce"},
    {UnitTypeEnum::Slug, "Slug"},
    {UnitTypeEnum::Millisecond, "Millisecond"},
    {UnitTypeEnum::Second, "Second"},
    {UnitTypeEnum::Minute, "Minute"},
    {UnitTypeEnum::Hour, "Hour"},
    {UnitTypeEnum::Day, "Day"},
    {UnitTypeEnum::Week, "Week"},
    {UnitTypeEnum::Year, "Year"},
    {UnitTypeEnum::SurveyInch, "SurveyInch", kSurveyFoot / 12},
    {UnitTypeEnum::SurveyFoot, "SurveyFoot", kSurveyFoot},
    {UnitTypeEnum::SurveyYard, "SurveyYard", kSurveyFoot * 3},
    {UnitTypeEnum::SurveyMile, "SurveyMile", kSurveyFoot * 5280},
};

UnitFacts const& FactsOf(UnitTypeEnum unit)
{
    auto const* const found = std::ranges::find(kUnits, unit, &UnitFacts::unit);
    return found == std::end(kUnits) ? kUnknownUnit : *found;
}

} // namespace

bool IsLengthUnit(UnitTypeEnum unit)
{
    return FactsOf(unit).centimetres != 0;
}

double ScaleFactorToCM(UnitTypeEnum unit)
{
    return IsLengthUnit(unit) ? FactsOf(unit).centimetres : 1;
}

UTF8String ToString(UnitTypeEnum unit)
{
    return FactsOf(unit).name;
}

} // namespace QMX::UnitUtil
