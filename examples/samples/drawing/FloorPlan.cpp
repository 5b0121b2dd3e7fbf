/*
 * Draws the floor plan at real size in millimetres and then sets it on a sheet of paper that is
 * scaled up to match. The shell, doors, furniture and annotations are drawn from the house's
 * corner, gathered into one assembly and stamped on the sheet as a whole. The frame is drawn
 * afterwards in the sheet's own coordinates. A second gathering joins both into the sheet.
 */
#include "samples/drawing/Bungalow.h"

namespace samples::drawing {
namespace {

using QMX::Vector;

constexpr double kQuarterTurn = QMX::MathUtil::kPI / 2;

// In millimetres of paper. Times kScale, the sheet is 21000 by 14850 in the units of the drawing.
constexpr double kPaperWidth = 420;
constexpr double kPaperHeight = 297;
constexpr double kScale = 50;
/// Where the house's corner lies on the sheet.
constexpr Vector kHouseOnSheet{3500, 4600};

// White is what a CAD program with a dark screen draws in. It comes out black.
constexpr Pen kFrame{"Frame", {255, 255, 255}, 0};
// The priority decides what covers what, whatever the order of the calls. Floors at -2 lie below
// tiles at -1, and both lie below the walls, although DrawShell adds them last.
constexpr Pen kFloor{"Floors", {250, 240, 220}, -2};
constexpr Pen kTiles{"Tiles", {215, 235, 245}, -1};
constexpr Pen kFurniture{"Furniture", {150, 105, 60}, 1};
constexpr Pen kWall{"Walls", {70, 70, 75}, 2};
constexpr Pen kOpening{"Doors and windows", {30, 110, 200}, 3};
constexpr Pen kDimension{"Dimensions", {20, 130, 70}, 4};
constexpr Pen kLabel{"Labels", {40, 40, 40}, 5};
constexpr Pen kNote{"Notes", {210, 40, 40}, 6};

void DrawShell(Draftsman& d)
{
    for (Area const& wall : kWalls)
        d.Show(d.Fill(kWall, "Wall", Rectangle(wall.min, wall.max)));
    for (Area const& window : kWindows) {
        // The glass is a line at half the wall's thickness, at y = 150 in the south wall. It runs
        // along X, as the windows in kWindows do.
        double const glass = (window.min.y + window.max.y) / 2;
        d.Show(d.Loop(kOpening, "Window", Rectangle(window.min, window.max))
                   .Line({window.min.x, glass}, {window.max.x, glass}));
    }
    d.Show(d.Fill(kFloor, "Floor", Rectangle(kFootprint.min, kFootprint.max)));
    // The space between the inner faces of the walls around the bathroom.
    d.Show(d.Fill(kTiles, "Bathroom floor", Rectangle({7550, 300}, {11700, 3100})));
}

void DrawDoors(Draftsman& d)
{
    // As wide as the door gaps in kWalls, such as 5500 to 6400 in the south wall.
    constexpr double kWidth = 900;
    // The hinge is at the origin. The closed door would lie along +X, and the leaf is drawn open
    // along +Y, with the arc between the two.
    source::Curve const& swing =
        d.Curve(kOpening, "Door").Polyline(Arc({}, kWidth, 0, 90)).Line({}, {0, kWidth});
    // The curve goes into the part and isn't shown itself, so it appears just where the part is
    // stamped.
    source::Part const& door = d.Design().AddPart(d.NextId(), {swing});
    d.Stamp(door).Moved({5500, 300});
    // Turned clockwise, the door spans the gap from y = 2800 down to 1900 and opens toward +X,
    // into the bathroom.
    d.Stamp(door).Rotated(-kQuarterTurn).Moved({7550, 2800});
    // Mirrored before the turn, so it spans the gap upward from 3700 to 4600 and still opens
    // toward +X.
    d.Stamp(door).Scaled(-1, 1, 1).Rotated(-kQuarterTurn).Moved({7550, 3700});
}

void DrawFurniture(Draftsman& d)
{
    // Drawn away from the origin, beyond the table's radius of 620. Turning the part about the
    // origin therefore places the four chairs around the table.
    source::Curve const& seat =
        d.Loop(kFurniture, "Chair", Rectangle({700, -220}, {1150, 220})).Line({1080, -220}, {1080, 220});
    source::Part const& chair = d.Design().AddPart(d.NextId(), {seat});
    constexpr Vector kTable{4800, 5600};
    for (int side = 0; side < 4; ++side)
        d.Stamp(chair).Rotated(side * kQuarterTurn).Moved(kTable);
    d.Show(d.Curve(kFurniture, "Table").Polyline(Arc({}, 620)).Moved(kTable));

    d.Show(d.Loop(kFurniture, "Counter", Rectangle({300, 4200}, {950, 7700}))
               .Polyline(Arc({625, 5000}, 200))
               .Polyline(Arc({625, 5500}, 200)));
    d.Show(d.Loop(kFurniture, "Sofa", Rectangle({450, 800}, {1350, 3200}))
               .Polyline({{1350, 1000}, {700, 1000}, {700, 3000}, {1350, 3000}}));
    d.Show(d.Loop(kFurniture, "Bed", Rectangle({9650, 5000}, {11700, 6800}))
               .Line({11150, 5000}, {11150, 6800})
               .Line({11150, 5900}, {11700, 5900}));
    // The half circle ends at x = 10975 and 11575, where the polyline starts and ends, so the two
    // close the basin. The drain is at the circle's centre.
    d.Show(d.Loop(kFurniture, "Bathtub", Rectangle({10850, 1200}, {11700, 3100}))
               .Polyline(Arc({11275, 2700}, 300, 0, 180))
               .Polyline({{10975, 2700}, {10975, 1350}, {11575, 1350}, {11575, 2700}}));
    d.Show(d.Dot(kFurniture, "Drain", {11275, 2700}));
}

/// Along the x axis, for the caller to place.
source::GeometricSet& DrawDimension(Draftsman& d, double length, std::string_view text)
{
    // The line runs 200 past both ends, and each end gets an upright stroke and a slanted one.
    source::Curve& line = d.Curve(kDimension, "Dimension").Line({-200, 0}, {length + 200, 0});
    for (double const x : {0.0, length})
        line.Line({x, -250}, {x, 250}).Line({x - 100, -100}, {x + 100, 100});
    // The text starts a fixed 450 before the middle, at 5550 for a length of 12000. Its width
    // isn't measured.
    source::Curve const& number = d.Text(kDimension, text, {length / 2 - 450, 120}, 220);
    source::GeometricSet& dimension = d.Design().AddSet(d.NextId(), {line, number});
    d.Show(dimension);
    return dimension;
}

void DrawAnnotations(Draftsman& d)
{
    d.Show(d.Text(kLabel, "LIVING", {2900, 2200}, 280));
    d.Show(d.Text(kLabel, "KITCHEN", {1400, 5400}, 280));
    d.Show(d.Text(kLabel, "BEDROOM", {9200, 3900}, 280));
    d.Show(d.Text(kLabel, "BATH", {9000, 1300}, 280));
    DrawDimension(d, kFootprint.max.x, "12000").Moved({0, -1000});
    // Turned before it is moved, so that it runs up the west side and the number faces away from
    // the house.
    DrawDimension(d, kFootprint.max.y, "8000").Rotated(kQuarterTurn).Moved({-1000, 0});

    // Drawn before the element takes its id, which an argument list would leave to the compiler.
    QMX::IdSet const parts{d.Fill(kNote, "Arrow", {{12000, 5000}, {12380, 5220}, {12220, 5380}}),
                           d.Curve(kNote, "Leader").Polyline({{12000, 5000}, {13200, 6200}, {15600, 6200}}),
                           d.Text(kNote, "BRICK WALL", {13300, 6330}, 260)};
    source::CalloutElement const& element = d.Design().AddCalloutElement(d.NextId(), parts);
    // The callout isn't made through a pen, so it is given the priority of the notes here.
    d.Show(d.Design().AddCallout(d.NextId(), {element}).Named("Wall note").WithPriority(kNote.priority));
}

void DrawFrame(Draftsman& d)
{
    // 10 mm of paper, which is 500 in the drawing. The border's far corner is then at {20500,
    // 14350}.
    constexpr double kMargin = 10 * kScale;
    constexpr Position kCorner{kPaperWidth * kScale - kMargin, kPaperHeight * kScale - kMargin};
    d.Show(d.Loop(kFrame, "Border", Rectangle({kMargin, kMargin}, kCorner)));
    // The line at 1300 divides the block, with the title above it and the smaller text below.
    d.Show(d.Loop(kFrame, "Title block", Rectangle({14500, kMargin}, {kCorner.x, 2400}))
               .Line({14500, 1300}, {kCorner.x, 1300}));
    d.Show(d.Text(kFrame, "GROUND FLOOR", {14850, 1600}, 500));
    d.Show(d.Text(kFrame, "BUNGALOW    SHEET 1", {14850, 750}, 300));
}

} // namespace

void AddFloorPlan(Draftsman& draftsman)
{
    DrawShell(draftsman);
    DrawDoors(draftsman);
    DrawFurniture(draftsman);
    DrawAnnotations(draftsman);
    // Gathering has to come before DrawFrame, or the frame would be moved along with the house.
    // The stamp is itself shown, which carries the house over into the next gathering.
    draftsman.Stamp(draftsman.Gather()).Moved(kHouseOnSheet);
    DrawFrame(draftsman);

    QMX::DgnExtensionData::SheetDefinition const paper{.name = "Ground floor",
                                                       .formName = "ISO A3",
                                                       .sheetNumber = 1,
                                                       .width = kPaperWidth,
                                                       .height = kPaperHeight};
    // Takes the stamped house and the four objects of the frame. The definition keeps the size of
    // the paper, and the scale is passed beside it.
    draftsman.Gather()
        .Named(paper.name)
        .InUnit(QMX::UnitTypeEnum::Millimeter)
        .AsDgnSheet(paper, kScale)
        .Active();
}

} // namespace samples::drawing
