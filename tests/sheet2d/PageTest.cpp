/*
 * Checks how a sheet gets its page: its size and units, the transform from model to logical
 * coordinates, and the metadata that describes the paper. A definition with an area sets the page;
 * otherwise the extent of the drawables does, and with neither there is no page. Each test builds
 * a design, converts it and compares the page_dimensions of the metadata with the coordinates or
 * calls in the canvas, as the two have to agree.
 */
#include "Sheet.h"

#include <clocale>
#include <numbers>

namespace sheet_test {
namespace {

using QMX::DgnExtensionData::SheetDefinition;
using testing::DoubleNear;
using testing::Pointwise;

// The logical width of a page that is at least one model unit wide, whatever its real size.
constexpr int kSpan = 1 << 20;

TEST(Page, FollowsTheDefinitionOrElseTheExtent)
{
    struct Case {
        char const* name;
        UnitTypeEnum unit;
        std::optional<SheetDefinition> definition;
        // Multiplies the size of the paper, as in 16 inches * 4 = 64. It has no effect on a page
        // taken from the extent.
        double annotationScale;
        // In pageUnits: inches for a model in inches, otherwise millimetres.
        double pageWidth;
        char const* pageUnits;
        char const* modelUnits;
        int logicalWidth;
        // Logical units for each model unit, which is logicalWidth divided by the page's width in
        // modelUnits: 2^20 / 8 = 131072.
        double scale;
        /// Where the model's origin lies, in logical units.
        double originX;
        /// Of the line from (4, 8) to (12, 12).
        Points line;
    };
    using enum UnitTypeEnum;
    // A page taken from the extent fits the line exactly, so the line runs from corner to corner,
    // 8 by 4 units.
    Points const corners{{0, 0}, {kSpan, kSpan / 2}};
    // Without a usable definition the line's lower corner (4, 8) moves to the origin: -4 * 131072
    // is -kSpan / 2. Kilometres become metres, so 8000 units share 2^20 and the scale is 131.072.
    // Eight decimetres are 0.8 metres, below 1, so the width is 0.8 * 2^20 = 838860.8: rounded up
    // for logicalWidth, cut to 838860 in the stream. On paper the origin stays at 0, and with 512
    // mm the scale is 2048, which puts x = 4 at 8192.
    Case const cases[] = {
        {"inches", Inch, {}, 1, 8, "in", "inches", kSpan, 131072, -kSpan / 2, corners},
        {"millimetres", Millimeter, {}, 1, 8, "mm", "millimeters", kSpan, 131072, -kSpan / 2, corners},
        {"centimetres", Centimeter, {}, 1, 80, "mm", "centimeters", kSpan, 131072, -kSpan / 2, corners},
        {"no unit", Unknown, {}, 1, 8000, "mm", "meters", kSpan, 131072, -kSpan / 2, corners},
        {"kilometres are shown in metres",
         Kilometer,
         {},
         1,
         8e6,
         "mm",
         "meters",
         kSpan,
         131.072,
         -kSpan / 2,
         corners},
        {"a page below 1 is not enlarged",
         Decimeter,
         {},
         1,
         800,
         "mm",
         "meters",
         838861,
         kSpan,
         -419430.4,
         {{0, 0}, {838860, 419430}}},
        {"a definition without area",
         Inch,
         {{.width = 5}},
         3,
         8,
         "in",
         "inches",
         kSpan,
         131072,
         -kSpan / 2,
         corners},
        {"paper in millimetres",
         Millimeter,
         {{.width = 512, .height = 256}},
         1,
         512,
         "mm",
         "millimeters",
         kSpan,
         2048,
         0,
         {{8192, 16384}, {24576, 24576}}},
        {"paper in inches, scaled",
         Inch,
         {{.width = 16, .height = 8, .unit = Inch}},
         4,
         64,
         "in",
         "inches",
         kSpan,
         16384,
         0,
         {{65536, 131072}, {196608, 196608}}},
        {"paper in metres, scaled",
         Meter,
         {{.width = 0.5, .height = 0.25, .unit = Meter}},
         64,
         32000,
         "mm",
         "meters",
         kSpan,
         32768,
         0,
         {{131072, 262144}, {393216, 393216}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        source::Design design;
        // The z of 7 must have no influence, as only x and y reach the canvas.
        design.AddCurve("line").Line({4, 8, 0}, {12, 12, 7});
        design.AddAssembly("sheet", {"line"}).InUnit(c.unit).AsDgnSheet(c.definition, c.annotationScale);
        Sheet const sheet = Convert(design);

        EXPECT_DOUBLE_EQ(sheet.page["page_width"], c.pageWidth);
        EXPECT_DOUBLE_EQ(sheet.page["page_height"], c.pageWidth / 2);
        EXPECT_EQ(sheet.page["page_units"], c.pageUnits);
        EXPECT_EQ(sheet.page["model_units"], c.modelUnits);
        // Of these cases, the ones with an origin other than 0 are those whose page comes from the
        // extent, where there is no paper to show.
        EXPECT_EQ(sheet.page.contains("hide_paper"), c.originX != 0);
        EXPECT_EQ(sheet.page["logical_width"], c.logicalWidth);
        EXPECT_EQ(sheet.page["plot_height"], c.logicalWidth / 2);
        // Sixteen values with the translation in the last four. The line starts at y = 8, twice
        // its x of 4, hence 2 * originX.
        std::vector<double> const transform{c.scale, 0, 0, 0, 0,         c.scale,       0, 0,
                                            0,       0, 1, 0, c.originX, 2 * c.originX, 0, 1};
        EXPECT_THAT(sheet.page["source_to_logical_xform"].get<std::vector<double>>(),
                    Pointwise(DoubleNear(1e-6), transform));
        // The viewport is the third call, after the header and the start of the canvas.
        EXPECT_THAT(sheet.calls.at(2), testing::StartsWith(std::string("viewport ") + c.modelUnits));
        EXPECT_THAT(sheet.Shapes(), ElementsAre(c.line));
    }
}

TEST(Page, TheTargetUnitOutranksTheSheetsOwnWhenConstantAndElseStandsIn)
{
    using enum QMX::UnitScaleTypeEnum;
    struct Case {
        QMX::UnitScaleTypeEnum type;
        std::optional<UnitTypeEnum> sheetUnit;
        char const* modelUnits;
        /// Of a line two feet long: inches are a page unit, feet are not.
        double pageWidth;
    };
    // A constant target of inches overrides the sheet's feet, giving 24 inches. With type None the
    // sheet's feet hold, and the page is given in millimetres: 2 * 304.8 = 609.6. If the sheet has
    // no unit either, the target serves after all.
    for (Case const& c : {Case{Constant, UnitTypeEnum::Foot, "inches", 24},
                          {None, UnitTypeEnum::Foot, "feet", 2 * 304.8},
                          {None, std::nullopt, "inches", 24}}) {
        source::Design design;
        // The line has its own unit, so its length is the same in each case and only the unit it
        // is shown in changes.
        design.AddCurve("line").Line({0, 0, 0}, {2, 1, 0}).InUnit(UnitTypeEnum::Foot);
        source::Assembly& sheet = design.AddAssembly("sheet", {"line"}).AsDgnSheet();
        if (c.sheetUnit)
            sheet.InUnit(*c.sheetUnit);
        QMX::EditableUnitScaleSettings settings;
        settings.SetWantUnitScale(true);
        settings.SetUnitScaleType(c.type);
        settings.SetConstantTargetUnit(UnitTypeEnum::Inch);
        support::Conversion conversion;
        conversion.options.SetUnitScaleSettings(&settings);
        conversion.Run(design);

        Sheet const converted(conversion.PackageFolder());
        EXPECT_EQ(converted.page["model_units"], c.modelUnits) << static_cast<int>(c.type);
        EXPECT_DOUBLE_EQ(converted.page["page_width"], c.pageWidth) << static_cast<int>(c.type);
    }
}

TEST(Page, TheDefinitionBecomesSheetPropertiesWithADecimalPoint)
{
    // Where the machine has it, this locale writes a comma.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    source::Design design;
    design.AddAssembly("sheet")
        .InUnit(UnitTypeEnum::Decimeter)
        .AsDgnSheet({{.name = "Plan",
                      .formName = "ISO A3",
                      .sheetNumber = 7,
                      .width = 420,
                      .height = 297,
                      .origin = {{1.5, -2, 0}},
                      .rotation = std::numbers::pi / 2}});
    Sheet const sheet = Convert(design);

    EXPECT_EQ(sheet.metadata["title"], "Plan");
    // Width and height carry the definition's unit, millimetres when none is given, but the origin
    // carries the sheet's decimetres. The rotation is turned from radians to degrees.
    EXPECT_EQ(sheet.metadata["sheet_properties"]["Sheet Properties"],
              nlohmann::json({{"sheet form name", "ISO A3"},
                              {"sheet number", "7"},
                              {"sheet width", "420.000000Millimeter"},
                              {"sheet height", "297.000000Millimeter"},
                              {"sheet unit", "Millimeter"},
                              {"sheet origin-x", "1.500000Decimeter"},
                              {"sheet origin-y", "-2.000000Decimeter"},
                              {"sheet rotation", "90.000000"}}));
    // The page has the same origin in millimetres: 1.5 decimetres are 150.
    EXPECT_DOUBLE_EQ(sheet.page["paper_offset_x"], 150);
    EXPECT_DOUBLE_EQ(sheet.page["paper_offset_y"], -200);
    EXPECT_DOUBLE_EQ(sheet.page["paper_rotation"], 90);
}

TEST(Page, EveryKindOfDrawableWidensTheExtent)
{
    source::Design design;
    design.AddPoint("point", {-1, 3, 0});
    // Moved up by 2, the upper point sets the top edge at y = 7. Each point is a primitive of its
    // own, so the cloud is listed twice among the owners.
    design.AddPointCloud("cloud", {{0, 3, 0}, {0, 5, 0}}).Moved({0, 2, 0});
    // A quarter turn clockwise takes (x, y) to (y, -x), so (3, -1) becomes (-1, -3), the lower
    // left corner of the extent.
    design.AddMesh("mesh", source::FillShape({{0, 0, 0}, {3, 0, 0}, {3, -1, 0}}))
        .Rotated(-std::numbers::pi / 2);
    // The second argument is added to the start: the ray ends at (3, 1), and once moved at (7, 1),
    // the right edge. It counts although it is reached only through the callout.
    design.AddCurve("ray").Ray({1, 1, 0}, {2, 0, 0}).Moved({4, 0, 0});
    design.AddCallout("callout", {design.AddCalloutElement("element", {"ray"})});
    design.AddMesh("empty mesh", {});
    // Neither drawn nor measured; otherwise the page would reach to (100, 100).
    design.AddPoint("without priority", {100, 100, 0})
        .With(QMX::DgnExtensionData::ComponentOrInstanceInfo{true});
    design.AddAssembly("sheet", {"point", "cloud", "mesh", "callout", "empty mesh", "without priority"})
        .InUnit(UnitTypeEnum::Inch)
        .AsDgnSheet();
    Sheet const sheet = Convert(design);

    // From (-1, -3) to (7, 7).
    EXPECT_DOUBLE_EQ(sheet.page["page_width"], 8);
    EXPECT_DOUBLE_EQ(sheet.page["page_height"], 10);
    EXPECT_THAT(sheet.Owners(), ElementsAre("point", "cloud", "cloud", "mesh", "callout"));
}

TEST(Page, ASheetWithNeitherDefinitionNorDrawablesHasNone)
{
    source::Design design;
    design.AddLayer("layer", 1);
    design.AddAssembly("sheet").AsDgnSheet();
    Sheet const sheet = Convert(design);

    // The canvas is opened, but no viewport follows, and the metadata leaves out the layers
    // although the design has one.
    EXPECT_THAT(sheet.calls, ElementsAre("header 2 16", "begin_canvas ffffffff"));
    EXPECT_EQ(sheet.page["logical_width"], 0);
    EXPECT_FALSE(sheet.metadata.contains("layers"));
}

} // namespace
} // namespace sheet_test
