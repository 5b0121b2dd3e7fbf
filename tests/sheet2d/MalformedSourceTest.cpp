/*
 * Runs designs with unusable numbers, broken facets, cycles or excessive nesting through a
 * conversion and checks what is still drawn. Bad values and facets are clamped or dropped, and
 * Convert expects success. Cycles and nesting beyond the limit go through ConvertCorrupt, which
 * expects a failed status. Either way the package is read back as a Sheet, so even a failed
 * conversion must leave readable files.
 */
#include "Sheet.h"

#include <limits>

namespace sheet_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Converts a design of one sheet, and expects the one report of a corrupt source.
Sheet ConvertCorrupt(source::Design& design)
{
    support::Conversion conversion;
    conversion.Run(design);
    EXPECT_EQ(conversion.ReadManifest().status, "failed");
    // One matcher also means that a second report fails the test, however many faults the design
    // has.
    EXPECT_THAT(
        conversion.Events().fileExceptions,
        ElementsAre(testing::Property(&QMX::FileException::ErrorCode, QMX::FileErrorCodeEnum::Corrupt)));
    return Sheet(conversion.PackageFolder());
}

TEST(MalformedSource, FarCoordinatesAreHeldToWhatTheStreamCanCode)
{
    source::Design design;
    // On the plain sheet one model unit is one logical unit, so the limit shows unscaled. 1 << 30
    // is just one past kLimit, while 3e9 does not even fit an int.
    AddPlainSheet(design, {design.AddCurve("far").Line({-1e300, 3e9, 0}, {1 << 30, -(1 << 30), 0})});

    constexpr int kLimit = (1 << 30) - 1;
    EXPECT_THAT(Convert(design).Shapes(), ElementsAre(Points{{-kLimit, kLimit}, {kLimit, -kLimit}}));
}

TEST(MalformedSource, WhatIsNotFiniteIsNeitherDrawnNorMeasured)
{
    source::Design design;
    // One NaN vertex discards the whole polyline; its finite corner (-50, -50) would otherwise
    // widen the page. The line after it is kept.
    design.AddCurve("curve").Polyline({{-50, -50, 0}, {kNaN, 0, 0}}).Line({0, 0, 0}, {8, 0, 0});
    design.AddPoint("point", {90, 90, kInfinity});
    design.AddPointCloud("cloud", {{70, -kInfinity, 0}, {1, 1, 0}});
    // The first facet uses vertex 4, whose y is NaN, so it goes, and vertex 3 at (60, 60) no
    // longer counts. The second gives the page its height of 4.
    design.AddMesh("mesh", source::PolygonShape({{0, 0, 0}, {1, 0, 0}, {0, 4, 0}, {60, 60, 0}, {0, kNaN, 0}},
                                                {{0, 3, 4}, {0, 1, 2}}));
    design.AddCurve("moved").Line({0, 0, 0}, {0, 80, 0}).Moved({kInfinity, 0, 0});
    design.AddAssembly("sheet", {"curve", "point", "cloud", "mesh", "moved"})
        .InUnit(UnitTypeEnum::Inch)
        .AsDgnSheet();
    Sheet const sheet = Convert(design);

    // The page is 8 inches wide and 2^20 logical units, so an inch is 2^20 / 8 = 2^17.
    constexpr int kInch = 1 << 17;
    EXPECT_EQ(sheet.page["page_width"], 8);
    EXPECT_EQ(sheet.page["page_height"], 4);
    EXPECT_THAT(sheet.Shapes(), ElementsAre(Points{{0, 0}, {8 * kInch, 0}}, Points{{kInch, kInch}},
                                            Points{{0, 0}, {kInch, 0}, {0, 4 * kInch}}));
}

TEST(MalformedSource, BrokenFacetsAreLeftOutAndLargeOnesBecomeFans)
{
    source::Design design;
    // Index 5 is past the five vertices and the second facet has only two corners, so both are
    // dropped. The quad becomes a fan around its first corner: 0, 1, 2 and 0, 2, 3.
    design.AddMesh("mesh", source::PolygonShape({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}, {9, 9, 0}},
                                                {{4, 0, 1, 5}, {4, 0}, {0, 1, 2, 3}}));
    AddPlainSheet(design, {"mesh", design.AddMesh("hollow", source::PolygonShape({}, {{0, 1, 2}}))});
    Sheet const sheet = Convert(design);

    ASSERT_THAT(sheet.Shapes(), ElementsAre(Points{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_THAT(sheet.primitives[0].indices, ElementsAre(0, 1, 2, 0, 2, 3));
}

TEST(MalformedSource, SegmentsStopAtTheLastElementAndPrioritiesDoNotWrap)
{
    constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
    // The first segment claims more elements than the objects have, so the second is not reached
    // and the owners end in 0. Its priority is the highest an int64 holds: adding to it would
    // overflow.
    Segments const endless{{{0xFFFFFFFF, kTop}, {7, kTop}}};
    source::Design design;
    design.AddCurve("curve").Line({}, {}).With(endless);
    design.AddMesh("mesh", source::FillShape({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})).With(endless);
    design.AddPointCloud("cloud", {{}}).With(endless);
    AddPlainSheet(design,
                  {"curve", "mesh", "cloud", design.AddInstance("again", design.AddPart("part", {"curve"}))});

    EXPECT_THAT(Convert(design).Owners(), ElementsAre("curve,0", "mesh,0", "cloud,0", "again,curve,0"));
}

// The cycles are a set in itself, an instance met again inside its own assembly, and a callout in
// itself. What follows the refused entry is still converted.
TEST(MalformedSource, AnObjectThatContainsItselfIsNotEnteredAgain)
{
    source::Design design;
    design.AddSet("set", {"set", design.AddPoint("a", {})});
    design.AddInstance("instance", design.AddAssembly("assembly", {"instance", design.AddPoint("b", {})}));
    design.AddCalloutElement("element", {design.AddCurve("c").Line({}, {})});
    design.AddCallout("callout", {"callout", "element"});
    AddPlainSheet(design, {"set", "instance", "callout"});

    EXPECT_THAT(ConvertCorrupt(design).Owners(), ElementsAre("set,a", "instance,b", "callout"));
}

TEST(MalformedSource, NestingIsCutBeyond256Levels)
{
    source::Design design;
    auto const name = [](char const* kind, int level) { return kind + std::to_string(level); };
    // The sheet is level 1, so the number in a name is the assembly's level. Each point precedes
    // the next assembly, so the last owner shows the depth reached.
    for (int level = 300; level > 1; --level)
        design.AddAssembly(name("assembly", level),
                           {design.AddPoint(name("point", level), {}), name("assembly", level + 1)});
    AddPlainSheet(design, {"assembly2"});

    EXPECT_EQ(ConvertCorrupt(design).Owners().back(), "point256");
}

TEST(MalformedSource, AnInstanceAndItsAssemblyAreOneLevel)
{
    source::Design design;
    auto const name = [](char const* kind, int level) { return kind + std::to_string(level); };
    for (int level = 300; level > 1; --level) {
        // Were an instance and its assembly two levels, the cut would come at about half this
        // depth.
        design.AddAssembly(name("assembly", level),
                           {design.AddPoint(name("point", level), {}), name("instance", level + 1)});
        design.AddInstance(name("instance", level), name("assembly", level));
    }
    AddPlainSheet(design, {"instance2"});

    EXPECT_THAT(ConvertCorrupt(design).Owners().back(), testing::EndsWith("instance256,point256"));
}

TEST(MalformedSource, PropertiesNestedBeyond256LevelsFailTheConversion)
{
    source::Design design;
    QMX::UTF8String set = design.Properties().Single("Bottom", "b");
    // Each round wraps the previous set, which puts the property under 257 sets, one beyond the
    // limit. The curve is still drawn.
    for (int level = 1; level <= 257; ++level)
        set = design.Properties().Set("Level", {set});
    AddPlainSheet(design,
                  {design.AddCurve("curve").Line({0, 0, 0}, {1, 1, 0}).With(Segments{{{1, 0, {set}}}})});

    EXPECT_THAT(ConvertCorrupt(design).Owners(), ElementsAre("curve,0"));
}

} // namespace
} // namespace sheet_test
