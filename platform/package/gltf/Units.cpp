/*
 * Converts the name of a unit of length into its size in metres by searching a fixed table from
 * front to back. A name has to match whole and in the same case, so "Meter" and "meters" get the
 * same answer as an unknown name.
 */
#include "package/gltf/Units.h"

namespace zantrell::nimbrel::package::gltf {

namespace {

struct Unit {
    std::string_view name;
    double metres;
};

// 1200/3937 m is about 0.3048006 m, slightly more than the 0.3048 m of "foot". Over a million feet
// the two differ by about 0.61 m, so they need separate entries.
constexpr double kSurveyFoot = 1200.0 / 3937.0;

constexpr Unit kUnits[] = {
    {"yottameter", 1e24},
    {"zettameter", 1e21},
    {"exameter", 1e18},
    {"petameter", 1e15},
    {"terameter", 1e12},
    {"gigameter", 1e9},
    {"megameter", 1e6},
    {"kilometers", 1e3},
    {"hectometer", 1e2},
    {"decameter", 1e1},
    {"meter", 1},
    {"decimeter", 1e-1},
    {"centimeter", 1e-2},
    {"millimeter", 1e-3},
    {"micrometer", 1e-6},
    {"nanometer", 1e-9},
    {"picometer", 1e-12},
    {"femtometer", 1e-15},
    {"attometer", 1e-18},
    {"zeptometer", 1e-21},
    {"yoctometer", 1e-24},
    {"astronomicalunit", 149597870700.0},
    {"inch", 0.0254},
    {"mil", 0.0254e-3},
    {"microinch", 0.0254e-6},
    {"foot", 0.3048},
    {"yard", 0.9144},
    {"mile", 1609.344},
    {"survey in", kSurveyFoot / 12},
    {"survey ft", kSurveyFoot},
    {"survey yd", 3 * kSurveyFoot},
    {"survey mi", 5280 * kSurveyFoot},
};

} // namespace

double MetresPerUnit(std::string_view name)
{
    for (Unit const& unit : kUnits) {
        if (unit.name == name)
            return unit.metres;
    }
    return 1;
}

} // namespace zantrell::nimbrel::package::gltf
