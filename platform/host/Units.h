#pragma once

#include "host/Strings.h"

#include <cstdint>

namespace QMX {

/// A source may give any 32-bit code, also one without a name here.
enum class UnitTypeEnum : std::int32_t {
    Unknown = 0,
    Yottameter = 1,
    Zettameter = 2,
    Exameter = 3,
    Petameter = 4,
    Terameter = 5,
    Gigameter = 6,
    Megameter = 7,
    Kilometer = 8,
    Hectometer = 9,
    Decameter = 10,
    Meter = 11,
    Decimeter = 12,
    Centimeter = 13,
    Millimeter = 14,
    Micrometer = 15,
    Nanometer = 16,
    Picometer = 17,
    Femtometer = 18,
    Attometer = 19,
    Zeptometer = 20,
    Yoctometer = 21,
    AstronomicalUnit = 25,
    Inch = 28,
    Mil = 29,
    Microinch = 30,
    Foot = 31,
    Yard = 32,
    Mile = 33,
    Radian = 34,
    Degree = 35,
    Milligram = 36,
    Gram = 37,
    Kilogram = 38,
    Tonne = 39,
    Pound = 40,
    Ounce = 41,
    Slug = 42,
    Millisecond = 44,
    Second = 45,
    Minute = 46,
    Hour = 47,
    Day = 48,
    Week = 49,
    Year = 50,
    SurveyInch = 52,
    SurveyFoot = 53,
    SurveyYard = 54,
    SurveyMile = 55,
};

namespace UnitUtil {

bool IsLengthUnit(UnitTypeEnum unit);

/// Centimetres per unit; 1 for anything but a length unit.
double ScaleFactorToCM(UnitTypeEnum unit);

/// The enumerator's name, such as "Millimeter"; "Unknown" for a code without one.
UTF8String ToString(UnitTypeEnum unit);

} // namespace UnitUtil
} // namespace QMX
