/*
 * Adds what surrounds the machine: a sketch on the floor, a scanned parcel on the rollers and a
 * warning callout. Each helper builds its bodies, wraps them and returns the id of the outermost
 * object, and AddMarkup collects these ids for the conveyor's children. Apart from "cardboard",
 * the styles are those that AddComponents defines.
 */
#include "samples/assembly/Assembly.h"

namespace samples::assembly {
namespace {

using QMX::Position;
using QMX::UTF8String;
using source::Design;

/// The floor to keep clear, with an arrow for the direction of travel.
UTF8String AddClearance(Design& design)
{
    design.AddCurve("clearance-outline")
        .Polyline({{-680, -480, 0}, {680, -480, 0}, {680, 360, 0}, {-680, 360, 0}, {-680, -480, 0}})
        .WithStyle("red");
    design.AddCurve("travel-arrow")
        .Line({-200, -410, 0}, {200, -410, 0})
        .Polyline({{130, -375, 0}, {200, -410, 0}, {130, -445, 0}})
        .WithStyle("red");
    // Drawn at z = 0 and lowered to the underside of the floor plate, which is 12 thick.
    return design.AddSketch("clearance", {"clearance-outline", "travel-arrow"})
        .Named("Clearance")
        .Moved({0, 0, -12});
}

/// The top and the sides of a parcel on the rollers, as a scanner would see them.
UTF8String AddScannedParcel(Design& design)
{
    constexpr int kLength = 18;
    constexpr int kWidth = 14;
    constexpr int kTall = 10;
    constexpr double kSpacing = 15;

    std::vector<Position> points;
    for (int x = 0; x <= kLength; ++x) {
        for (int y = 0; y <= kWidth; ++y) {
            bool const onSide = x == 0 || x == kLength || y == 0 || y == kWidth;
            // A column on the rim runs from the bottom up, an inner one gives its top point only.
            // That makes 64 * 11 + 221 = 925 points.
            for (int z = onSide ? 0 : kTall; z <= kTall; ++z)
                points.push_back({x * kSpacing, y * kSpacing, z * kSpacing});
        }
    }
    design.AddColor("cardboard", {170, 110, 50}).Named("Cardboard");
    // Centres the parcel across the conveyor and rests it on top of the rollers, at 380 + 32 =
    // 412.
    return design.AddPointCloud("parcel", std::move(points))
        .Named("Scanned parcel")
        .WithStyle("cardboard")
        .Moved({-330, -kWidth * kSpacing / 2, kHeight + kRollerRadius});
}

/// A warning sign whose leader points at the driven roller.
UTF8String AddWarning(Design& design)
{
    // The first point is the top of the driven roller, so its x of 440 has to follow that roller.
    design.AddCurve("leader")
        .Polyline({{440, 0, kHeight + kRollerRadius}, {360, 0, 560}, {220, 0, 560}})
        .WithStyle("black");
    design.AddMesh("sign", source::FillShape({{220, 0, 565}, {340, 0, 565}, {280, 0, 670}}))
        .WithStyle("yellow");
    // The strokes reach 1 to either side of the sign's plane at y = 0, so they show from front and
    // back.
    design.AddBox("mark-stroke", {275, -1, 597}, {285, 1, 640}).WithStyle("black");
    design.AddBox("mark-dot", {275, -1, 578}, {285, 1, 588}).WithStyle("black");
    design.AddCalloutElement("warning-sign", {"leader", "sign", "mark-stroke", "mark-dot"});
    return design.AddCallout("warning", {"warning-sign"}).Named("Pinch point");
}

} // namespace

QMX::IdSet AddMarkup(Design& design)
{
    return {AddClearance(design), AddScannedParcel(design), AddWarning(design)};
}

} // namespace samples::assembly
