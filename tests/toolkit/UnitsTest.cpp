/*
 * Runs tables of cases through the helpers for units and sheets: first the names and lengths that
 * a unit has for display, viewer and page, then the size and the origin of a page. Results come
 * back partly through reference arguments, so the starting values of those matter to the checks.
 */
#include "toolkit/Units.h"

#include <gtest/gtest.h>

namespace QMX::ExporterUtil {
namespace {

TEST(Units, EachUseHasItsOwnViewOfAUnit)
{
    // A row that expects this value shows that ViewerLengthUnit left the length alone for a unit
    // it has no length for.
    constexpr double kUntouched = -1;
    struct Case {
        int code;
        char const* displayName;
        char const* viewerName;
        double metres;
        bool isViewerUnit;
        char const* pageUnit;
        double sheetMetres;
        bool native;
    };
    for (Case const& c : {Case{8, "kilometers", "meters", 1000, false, "mm", 1000, false},
                          {9, "hectometer", "meters", 100, false, "mm", 1, false},
                          {11, "meter", "meters", 1, true, "mm", 1, false},
                          {13, "centimeter", "centimeters", 0.01, true, "mm", 0.01, false},
                          {14, "millimeter", "millimeters", 0.001, true, "mm", 0.001, true},
                          {22, "", "meters", kUntouched, false, "mm", 1, false},
                          {25, "astronomicalunit", "meters", 149597870000.0, false, "mm", 1, false},
                          {28, "inch", "inches", 0.0254, true, "in", 0.0254, true},
                          {31, "foot", "feet", 0.3048, true, "mm", 0.3048, false},
                          {53, "survey ft", "meters", kUntouched, false, "mm", 1, false},
                          {-5, "", "meters", kUntouched, false, "mm", 1, false}}) {
        SCOPED_TRACE(c.code);
        auto const unit = static_cast<UnitTypeEnum>(c.code);
        EXPECT_EQ(UnitDisplayName(unit), c.displayName);

        double metres = kUntouched;
        // Starts as the opposite of the expected value, so the check fails if the call does not
        // set it.
        bool flag = !c.isViewerUnit;
        EXPECT_EQ(ViewerLengthUnit(unit, metres, flag), c.viewerName);
        EXPECT_EQ(metres, c.metres);
        EXPECT_EQ(flag, c.isViewerUnit);

        // metres and flag still hold the viewer's results here. For code 9 the length must go from
        // 100 to 1, so leaving it unset would show.
        EXPECT_EQ(SheetUnit(unit, metres, flag), c.pageUnit);
        EXPECT_EQ(metres, c.sheetMetres);
        EXPECT_EQ(flag, c.native);
    }
}

TEST(Units, APageIsAsLargeAsItsDefinitionOrItsExtent)
{
    Rect const drawn{1, 1, 5, 3};
    struct Case {
        Rect extent;
        bool hasDefinition, native;
        double width, height;
    };
    // With a definition, the incoming 30 is multiplied by the annotation scale: 30 * 2 = 60 if
    // native, else 60 * 0.01 * 1000 = 600 in millimetres. Without one the extent counts and the
    // scale does not: its width 4 stays 4 if native, else 4 * 0.5 * 1000 = 2000. With neither, the
    // incoming size is kept.
    for (Case const& c : {Case{drawn, true, true, 60, 40},
                          {drawn, true, false, 600, 400},
                          {drawn, false, true, 4, 2},
                          {drawn, false, false, 2000, 1000},
                          {Rect(), false, false, 30, 20}}) {
        double width = 30, height = 20;
        SheetSize(c.extent, /*metresPerPageUnit=*/0.01, /*annotationScale=*/2, c.hasDefinition,
                  /*metresPerUnit=*/0.5, c.native, width, height);
        EXPECT_DOUBLE_EQ(width, c.width);
        EXPECT_DOUBLE_EQ(height, c.height);
    }
}

TEST(Units, APageWithoutADefinitionStartsAtItsExtent)
{
    Rect const drawn{100, 50, 200, 200};
    struct Case {
        Rect extent;
        bool hasDefinition, isViewerUnit;
        double x, y;
    };
    // The origin is the negated lower corner times the scale, -100 * 2 = -200, and is turned into
    // metres, -0.2, unless the unit is a viewer unit.
    for (Case const& c : {Case{drawn, false, false, -0.2, -0.1},
                          {drawn, false, true, -200, -100},
                          {drawn, true, true, 0, 0},
                          {Rect(), false, true, 0, 0}}) {
        // Starting from 9 shows that the zeros in the last two rows are really written.
        double x = 9, y = 9;
        SheetOrigin(c.extent, c.hasDefinition, /*scale=*/2, c.isViewerUnit, /*metresPerUnit=*/0.001, x, y);
        EXPECT_DOUBLE_EQ(x, c.x);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
}

} // namespace
} // namespace QMX::ExporterUtil
