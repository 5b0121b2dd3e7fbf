// The lines from which the house and its drive are set out, and the ground that they lie on.
#include "samples/building/Building.h"

#include "extension_data/Shapes.h"

#include <cmath>

namespace samples::building {
namespace {

using QMX::IdSet;
using QMX::Position;
using QMX::UTF8String;
using QMX::MathUtil::kPI;
using source::Design;

// The ground slab is 0.25 thick with its top at 0, so it reaches 0.05 into the ground.
constexpr double kGroundLevel = -0.2;

/// Counter-clockwise in plan, by radians from +X.
struct Arc {
    Position center;
    double radius;
    double start;
    double end;

    // Returns 17 points for 16 pieces, both ends included. The offset moves the points outward, or
    // inward if negative. It doesn't change their number or angles, so two rows with different
    // offsets match point by point.
    std::vector<Position> Points(double offset = 0) const
    {
        constexpr int kPieces = 16;
        std::vector<Position> points;
        for (int i = 0; i <= kPieces; ++i) {
            double const angle = start + (end - start) * i / kPieces;
            points.push_back(center + (radius + offset) * QMX::Vector{std::cos(angle), std::sin(angle), 0});
        }
        return points;
    }
};

// AddAxisTable builds the same "axis-" id from the tag, so the two must keep the same prefix.
UTF8String AddStraightAxis(Design& design, std::string const& tag, Position const& start, Position const& end)
{
    return design.AddCurve("axis-" + tag).Named(tag).Line(start, end);
}

/// A curve is drawn as a polyline, and says what it really is in its extension data.
UTF8String AddArcAxis(Design& design, std::string const& tag, Arc const& arc)
{
    namespace shapes = QMX::KPXConsumerExtensionData;
    // Takes the angles in radians from the arc that also gives the polyline, so the drawn and the
    // stated curve agree.
    shapes::CircleGeometry const circle{
        .radius = arc.radius,
        .center = arc.center,
        .arc = shapes::CircularArc{.startAngle = arc.start, .endAngle = arc.end}};
    return design.AddCurve("axis-" + tag)
        .Named(tag)
        .Polyline(arc.Points())
        .With(shapes::TopologyGeometry{.edges = {circle}});
}

// Each tag must be that of an axis that was added, since the row refers to the curve by its id.
UTF8String AddAxisTable(Design& design, std::string_view name, std::vector<std::string> const& tags)
{
    std::vector<std::vector<source::AnyValue>> rows;
    rows.reserve(tags.size());
    for (std::string const& tag : tags)
        rows.push_back({tag, QMX::ValueId("axis-" + tag), true});
    return design.Properties().Table(name, {"AxisTag", "AxisCurve", "SameSense"}, rows);
}

// Puts the inner points first and the outer ones after them. With 17 in each row, the first quad
// is 0, 17, 18, 1. Seen from above this runs counter-clockwise as long as the arc's end angle is
// greater than its start.
source::MeshData RibbonShape(Arc const& arc, double halfWidth)
{
    std::vector<Position> positions = arc.Points(-halfWidth);
    std::vector<Position> const outer = arc.Points(halfWidth);
    auto const count = static_cast<std::uint32_t>(outer.size());
    positions.insert(positions.end(), outer.begin(), outer.end());

    std::vector<std::vector<std::uint32_t>> quads;
    // Adding on the left, and not subtracting from the unsigned count, keeps the test right even
    // for a count of 0.
    for (std::uint32_t i = 0; i + 1 < count; ++i)
        quads.push_back({i, count + i, count + i + 1, i + 1});
    return source::PolygonShape(std::move(positions), quads);
}

/// The alignment has nothing but its representation; its segment has nothing at all.
UTF8String AddAlignment(Design& design, Arc centreLine)
{
    // Lifts the line clear of the drive's surface, so that the two don't coincide. The arc is the
    // function's own copy, so the caller's stays as it is.
    centreLine.center.z += 0.02;
    design
        .AddConfiguration("alignment/axis", QMX::ConfigTypeEnum::Axis,
                          {design.AddCurve("centre-line").Polyline(centreLine.Points()).WithStyle("white")})
        .Named("Axis|Curve3D");
    // Has to carry the id that the assembly below names as a child.
    AddElement(design, "curve-to-door", "IfcAlignmentSegment", "Curve to the door", {});
    design
        .AddAssembly("alignment/assembly",
                     {AddElement(design, "horizontal", "IfcAlignmentHorizontal", "Plan", {"curve-to-door"})})
        .WithConfiguration("alignment/axis");
    return design.AddInstance("alignment", "alignment/assembly").AsIfc("IfcAlignment").Named("Drive");
}

} // namespace

IdSet AddGrid(Design& design)
{
    // Axes 1, 2, A and B follow the outer faces of the walls and stick out by this much at both
    // ends. Axis R is a half circle behind the house, from {8, 7} through {5, 10} to {2, 7}.
    constexpr double kBeyond = 1.5;
    design.AddSet("grid/axes",
                  {AddStraightAxis(design, "1", {0, -kBeyond, 0}, {0, kDepth + kBeyond, 0}),
                   AddStraightAxis(design, "2", {kLength, -kBeyond, 0}, {kLength, kDepth + kBeyond, 0}),
                   AddStraightAxis(design, "A", {-kBeyond, 0, 0}, {kLength + kBeyond, 0, 0}),
                   AddStraightAxis(design, "B", {-kBeyond, kDepth, 0}, {kLength + kBeyond, kDepth, 0}),
                   AddArcAxis(design, "R", {{kLength / 2, kDepth, 0}, 3, 0, kPI})});
    // The U axes are the two that run along Y. The V axes are the two along X and the arc.
    return {AddElement(design, "grid", "IfcGrid", "Structural grid", {"grid/axes"})
                .WithProperties({AddAxisTable(design, "UAxes", {"1", "2"}),
                                 AddAxisTable(design, "VAxes", {"A", "B", "R"})})};
}

IdSet AddGrounds(Design& design)
{
    constexpr double kMargin = 4;
    constexpr double kRadius = 5;
    // The quarter circle about {10, 0} starts at {5, 0}, the middle of the front door, and ends at
    // {10, -5}. The extra 0.02 lifts the gravel above the lawn.
    constexpr Arc kDrive{{kLength / 2 + kRadius, 0, kGroundLevel + 0.02}, kRadius, kPI, 1.5 * kPI};

    // Reaches to y = -7, so it extends beyond the drive's outer edge at -6.2.
    source::Mesh const& lawn = design
                                   .AddBox("lawn/body", {-kMargin, -kRadius - 2, kGroundLevel - 0.3},
                                           {kLength + kMargin, kDepth + kMargin, kGroundLevel})
                                   .WithStyle("grass");
    // The half width of 1.2 gives a drive 2.4 wide.
    source::Mesh const& drive = design.AddMesh("drive/body", RibbonShape(kDrive, 1.2)).WithStyle("gravel");
    return {AddElement(design, "lawn", "IfcGeographicElement", "Lawn", {lawn}),
            AddElement(design, "drive", "IfcPavement", "Drive", {drive}), AddAlignment(design, kDrive)};
}

} // namespace samples::building
