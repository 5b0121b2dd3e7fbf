/*
 * Draws the site plan in metres: the plot with its surfaces, then stamped trees, then the water
 * pipes, and at the end gathers them into one sheet. The three drawing steps share the draftsman,
 * and the pens give each kind of thing its colour and priority.
 */
#include "samples/drawing/Bungalow.h"

namespace samples::drawing {
namespace {

using QMX::DGNCurveMergeExtensionData::DGNCurveSegments;

constexpr Pen kLawn{"Lawn", {225, 240, 205}, -3};
constexpr Pen kPaving{"Paving", {215, 215, 215}, -2};
constexpr Pen kBoundary{"Boundary", {200, 60, 160}, 0};
constexpr Pen kPipe{"Water", {0, 120, 220}, 0};
constexpr Pen kRoof{"Roof", {200, 120, 95}, 2};
constexpr Pen kTree{"Trees", {40, 130, 50}, 3};
constexpr Pen kSurvey{"Survey", {60, 60, 60}, 4};

void DrawPlot(Draftsman& d)
{
    Outline const plot{{-10, -9}, {24, -9}, {26, 13}, {-8, 16}};
    d.Show(d.Fill(kLawn, "Garden", plot));
    d.Show(d.Loop(kBoundary, "Plot", plot));
    d.Show(d.Dots(kSurvey, "Boundary stones", plot));
    d.Show(d.Fill(kPaving, "Street", Rectangle({-13, -14}, {29, -9.5})));
    d.Show(d.Fill(kPaving, "Path", Rectangle({5.2, -9.5}, {6.7, 0})));
    // The footprint is the one that the model uses, in millimetres, so this part states its own
    // unit within a plan in metres.
    d.Show(d.Fill(kRoof, "Bungalow", Rectangle(kFootprint.min, kFootprint.max))
               .InUnit(QMX::UnitTypeEnum::Millimeter));
    d.Show(d.Text(kSurvey, "SITE PLAN", {-13, 17.5}, 1.2));
}

void DrawTrees(Draftsman& d)
{
    // Drawn before the part takes its id, which an argument list would leave to the compiler.
    QMX::IdSet const shapes{d.Curve(kTree, "Crown").Polyline(Arc({}, 1)), d.Dot(kTree, "Trunk", {})};
    source::Part const& tree = d.Design().AddPart(d.NextId(), shapes);
    struct Tree {
        QMX::Vector at;
        double radius;
    };
    // The crown has radius 1 around the origin, so the scale is the radius itself: the first tree
    // is stretched by 2.5 and sits at (-5, -4).
    for (Tree const& each :
         {Tree{{-5, -4}, 2.5}, {{-4, 11}, 3}, {{19, 8}, 3.5}, {{20, 0}, 2}, {{16, -5}, 1.5}})
        d.Stamp(tree).Scaled(each.radius, each.radius, 1).Moved(each.at);
}

/// One curve that was merged from two pipes, each of which keeps its properties.
void DrawWaterSupply(Draftsman& d)
{
    // An end counts the lines of the merged curve up to where the segment stops. The main ends at
    // 1 and has the first line; the house connection ends at 3 and has the other two. A line added
    // below shifts these ends.
    auto const pipe = [&](std::uint32_t endElement, char const* role, double diameter) {
        QMX::UTF8String const facts =
            d.Design().Properties().SetOf("Pipe", {{"Role", role}, {"Diameter", diameter}});
        return DGNCurveSegments::Segment{endElement, kPipe.priority, {facts}};
    };
    d.Show(d.Curve(kPipe, "Water supply")
               .Line({-13, -11}, {29, -11})
               .Line({10, -11}, {10, -4})
               .Line({10, -4}, {11, 2})
               .With(DGNCurveSegments{{pipe(1, "Main", 150), pipe(3, "House connection", 32)}}));
}

} // namespace

void AddSitePlan(Draftsman& draftsman)
{
    DrawPlot(draftsman);
    DrawTrees(draftsman);
    DrawWaterSupply(draftsman);
    draftsman.Gather().Named("Site plan").InUnit(QMX::UnitTypeEnum::Meter).AsDgnSheet();
}

} // namespace samples::drawing
