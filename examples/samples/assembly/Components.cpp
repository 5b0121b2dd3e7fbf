/*
 * Defines the styles and the reusable components of the conveyor, each modelled about its own
 * origin or already at its place in the machine. AddComponents runs one function per component,
 * and these build meshes, group them into parts and, for the side and the drive, join instances of
 * parts into an assembly. Positions derive from the shared frame dimensions and the belt
 * constants, so a change to one of these moves several components at once.
 */
#include "samples/assembly/Assembly.h"

#include <string>

namespace samples::assembly {
namespace {

using QMX::IdSet;
using QMX::Position;
using QMX::UTF8String;
using QMX::MathUtil::kPI;
using source::Design;

/// The centre of the motor's shaft, which runs across the conveyor like the rollers.
constexpr double kMotorX = 250;
constexpr double kMotorZ = 110;
// The x of the last roller that PlaceRollers sets, (10 - 5) * 88 = 440. A change to the count or
// the pitch there has to be repeated here, or the belt misses its roller.
constexpr double kDrivenRollerX = 440;
/// The belt runs outside the frame, from here to 20 further along +Y.
constexpr double kBeltY = -kHalfWidth - 55;

void AddStyles(Design& design)
{
    design.AddColor("blue", {30, 90, 170}).Named("Frame blue");
    design.AddColor("steel", {205, 210, 215}).Named("Steel");
    design.AddColor("green", {40, 125, 90}).Named("Motor green");
    design.AddColor("black", {35, 35, 40}).Named("Rubber");
    design.AddColor("red", {210, 35, 30}).Named("Signal red");
    design.AddColor("yellow", {245, 190, 20}).Named("Signal yellow");
    design.AddStyle("clear", {.diffuse = QMX::Color(250, 150, 30), .opacity = 0.3}).Named("Polycarbonate");

    // The path is joined from adjacent string literals, so SAMPLES_FOLDER has to be a literal
    // itself.
    design.AddTexture("tread", {.path = QMX::ToUTF16(SAMPLES_FOLDER "/assembly/tread-plate.png")});
    design.AddStyle("plate", {.diffuseTextureId = "tread"}).Named("Tread plate");
}

/// From `start` along +Y.
source::Mesh& AddShaft(Design& design, UTF8String id, Position const& start, double radius, double length,
                       std::uint32_t sides = 32)
{
    // A turn of -90 degrees about X takes +Z to +Y. It comes before the move, so that it turns the
    // cylinder about its own start and does not swing the offset round as well.
    return design.AddMesh(std::move(id), source::CylinderShape({}, radius, length, sides))
        .Rotated(-kPI / 2, {1, 0, 0})
        .Moved(start - Position{});
}

void AddBase(Design& design)
{
    constexpr double kTileSize = 80;
    source::MeshData plate = source::BoxShape({-600, -330, -12}, {600, 280, 0});
    // Projects the texture straight down, one tile per 80 mm: x = 600 gives u = 7.5, so the image
    // has to repeat. There is one pair per position in the same order, which is why the position
    // indices can serve as texture indices too.
    QMX::TextureCoordinateSet& fromAbove = plate.textureSets.emplace_back();
    for (Position const& corner : plate.positions)
        fromAbove.uvs.push_back({corner.x / kTileSize, corner.y / kTileSize});
    plate.textureIndices = plate.positionIndices;

    design.AddMesh("floor-plate", std::move(plate)).Named("Plate").WithStyle("plate");
    design.AddPart("base", {"floor-plate"}).Named("Base");
}

/// The side toward +Y, with its feet turned outward; the other side is its mirror image.
void AddSide(Design& design)
{
    // The post stands on the foot, whose top is at 8, and ends at 345, where the rail begins.
    design.AddBox("post", {-20, 0, 8}, {20, 30, kHeight - 35}).Named("Post").WithStyle("blue");
    design.AddBox("foot", {-40, -5, 0}, {40, 70, 8}).Named("Foot").WithStyle("blue");
    design.AddMesh("bolt", source::CylinderShape({0, 50, 8}, 11, 9, 6)).Named("Bolt").WithStyle("steel");
    design.AddPart("leg", {"post", "foot", "bolt"}).Named("Leg");
    // The legs stand 60 in from the ends of the frame, at x = 440 and -440.
    design.AddInstance("front-leg", "leg").Moved({kHalfLength - 60, kHalfWidth, 0});
    design.AddInstance("rear-leg", "leg").Moved({-kHalfLength + 60, kHalfWidth, 0});

    design
        .AddBox("rail", {-kHalfLength, kHalfWidth, kHeight - 35},
                {kHalfLength, kHalfWidth + 30, kHeight + 20})
        .Named("Rail")
        .WithStyle("blue");
    design.AddAssembly("side", {"rail", "front-leg", "rear-leg"}).Named("Side frame");
}

void AddRoller(Design& design)
{
    // The tube spans y = -192 to 192 and so clears each rail by 8. The axle spans -238 to 238,
    // passing through both rails and 8 beyond. Both are centred on z = 0, since the instances lift
    // the roller to its height.
    AddShaft(design, "tube", {0, -kHalfWidth + 8, 0}, kRollerRadius, 2 * kHalfWidth - 16)
        .Named("Tube")
        .WithStyle("steel");
    AddShaft(design, "axle", {0, -kHalfWidth - 38, 0}, 9, 2 * kHalfWidth + 76, 6)
        .Named("Axle")
        .WithStyle("black");
    design.AddPart("roller", {"tube", "axle"})
        .Named("Roller")
        .WithFileProperties({.partNumber = u"R-64-400", .revision = u"B"})
        .WithProperty(design.Properties().SetOf(
            "Physical", {{"Material", "Galvanised steel"}, {"Mass", 1.35}, {"Bearings", 2}}));
}

IdSet AddMotor(Design& design)
{
    // The shaft starts 8 outside the belt, at y = -263, and ends at -173, 7 inside the housing, so
    // no gap shows between them.
    IdSet ids{
        AddShaft(design, "housing", {kMotorX, -180, kMotorZ}, 70, 260).Named("Housing").WithStyle("green"),
        AddShaft(design, "shaft", {kMotorX, kBeltY - 8, kMotorZ}, 12, 90).Named("Shaft").WithStyle("steel"),
        design.AddBox("mount", {kMotorX - 65, -160, 0}, {kMotorX + 65, 60, 55})
            .Named("Mount")
            .WithStyle("green")};
    // The fins stand 12 out from the housing and run from y = -150 to 48, within its length of
    // -180 to 80.
    for (int i = 0; i < 8; ++i) {
        ids.AddWithoutUniquenessCheck(
            AddShaft(design, "fin-" + std::to_string(i), {kMotorX, -150.0 + 27 * i, kMotorZ}, 82, 9)
                .Named("Fin")
                .WithStyle("green"));
    }
    return ids;
}

/// Two pulleys of one size, and the belt around them as a solid.
IdSet AddBeltDrive(Design& design)
{
    constexpr double kRadius = 42;
    constexpr int kStepsPerHalfTurn = 12;
    Position const low{kMotorX, kBeltY, kMotorZ};
    Position const high{kDrivenRollerX, kBeltY, kHeight};
    // The direction from the motor to the roller plus a quarter turn, which is where the belt
    // leaves a pulley. This holds because both arcs have one radius, so the straight runs are
    // parallel to the line between the centres.
    double const start = std::atan2(high.z - low.z, high.x - low.x) + kPI / 2;

    std::vector<Position> outline;
    for (int half = 0; half < 2; ++half) {
        // Both ends of the half turn are included, 13 points for each pulley. The second half
        // resumes at the angle where the first stopped but around the other centre, and the step
        // between those two points is the belt's straight run.
        for (int step = 0; step <= kStepsPerHalfTurn; ++step) {
            double const angle = start - kPI * (half + static_cast<double>(step) / kStepsPerHalfTurn);
            outline.push_back((half == 0 ? high : low) +
                              kRadius * QMX::Vector{std::cos(angle), 0, std::sin(angle)});
        }
    }

    // The pulleys are 28 wide and the belt 20, so a shift of 4 lets them stand out evenly on both
    // sides. Inside the solid belt that is all that shows of them.
    QMX::Vector const proud{0, -4, 0};
    return {
        design.AddMesh("belt", source::PrismShape(outline, {0, 20, 0})).Named("Belt").WithStyle("black"),
        AddShaft(design, "motor-pulley", low + proud, kRadius - 6, 28).Named("Pulley").WithStyle("steel"),
        AddShaft(design, "roller-pulley", high + proud, kRadius - 6, 28).Named("Pulley").WithStyle("steel")};
}

void AddDrive(Design& design)
{
    design.AddPart("motor", AddMotor(design))
        .Named("Motor")
        .WithProperty(
            design.Properties().SetOf("Rating", {{"Power", 0.37}, {"Speed", 1400}, {"Brake", true}}));
    design.AddPart("belt-drive", AddBeltDrive(design)).Named("Belt drive");
    design
        .AddAssembly("drive",
                     {design.AddInstance("motor-1", "motor"), design.AddInstance("belt-1", "belt-drive")})
        .Named("Drive");

    // Encloses the belt, which reaches from x = 208 to 482 and from z = 68 to 422, and the shaft's
    // end at y = -263. It is a part apart from the drive so that views can show or hide it alone.
    design.AddBox("cover", {kMotorX - 60, kBeltY - 20, 50}, {kHalfLength, kBeltY + 24, kHeight + 55})
        .Named("Cover")
        .WithStyle("clear");
    design.AddPart("guard", {"cover"}).Named("Belt guard");
}

/// The cabinet is one mesh that lists its faces and edges, and has a front of another colour.
void AddControls(Design& design)
{
    // The front is picked by the order in which BoxShape lists its triangles: two of them,
    // starting at index 4.
    constexpr std::size_t kFirstFrontTriangle = 4;
    design.AddMesh("cabinet", source::BoxShape({-70, -60, -90}, {70, 0, 30}, source::Topology::With))
        .Named("Cabinet")
        .WithStyle("steel")
        .WithPolygonStyles(kFirstFrontTriangle, 2, {"yellow"});
    // Each button's length ends it at y = -60, the cabinet's front: -82 + 22 and -70 + 10.
    AddShaft(design, "stop", {-25, -82, -30}, 26, 22).Named("Emergency stop").WithStyle("red");
    AddShaft(design, "start", {38, -70, -30}, 13, 10).Named("Start").WithStyle("green");
    design.AddPart("controls", {"cabinet", "stop", "start"}).Named("Controls");
}

} // namespace

void AddComponents(Design& design)
{
    // The other functions, and the markup as well, name these styles by id. A style id that is not
    // defined gives no message, only a grey body.
    AddStyles(design);
    AddBase(design);
    AddSide(design);
    AddRoller(design);
    AddDrive(design);
    AddControls(design);
}

} // namespace samples::assembly
