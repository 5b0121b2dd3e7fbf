// What the house is built of: floors, walls, doors, windows and the roof, and the rooms between them.
#include "samples/building/Building.h"

#include "extension_data/Materials.h"

#include <array>

namespace samples::building {
namespace {

using QMX::IdSet;
using QMX::Position;
using QMX::UTF8String;
using QMX::MathUtil::kPI;
using source::Design;

// AddMaterials defines the wall type and the layer set under these ids, and AddWall refers to
// them.
constexpr char kWallType[] = "wall-type";
constexpr char kWallLayers[] = "wall-layers";
constexpr double kSlabThickness = 0.25;

struct Layer {
    char const* material;
    char const* style;
    /// From the wall's outer face.
    double start;
    double thickness;
};
constexpr std::array kLayers{Layer{"Brick", "red", 0, 0.12},
                             Layer{"Blockwork", "white", 0.12, kWallThickness - 0.12}};

/// Measured along the wall and up from the floor. One that starts at the floor holds a door.
struct Hole {
    double left;
    double right;
    // The defaults are those of a window. A door sets the bottom to 0 and keeps the top at 2.2.
    double bottom = 0.9;
    double top = 2.2;
};

/// In its own coordinates a wall runs along +X, and the inside is toward +Y.
struct Wall {
    // Becomes part of the wall's id, as in "Front-0", so it must be unique within a storey.
    std::string name;
    QMX::Transf placement;
    double length;
    /// From left to right.
    std::vector<Hole> holes;
};

/// The front and the back run through, and the sides stand between them.
std::vector<Wall> WallsOf(int storey)
{
    // The wall is turned about its own origin and then moved to its corner. East shows it: a
    // quarter turn sends +X to +Y and the inside to -X, and the move then starts the wall at {10,
    // 0.3}, from where it runs to {10, 6.7}.
    auto const at = [](double x, double y, double angle) {
        return QMX::Transf::RotateTransf(angle, {0, 0, 1}) * QMX::Transf::TranslateTransf({x, y, 0});
    };
    // The same gap is a door on the ground floor and, with the default bottom of 0.9, a window
    // above.
    Hole const middle = storey == 0 ? Hole{4.45, 5.55, 0} : Hole{4.45, 5.55};
    // 7 - 0.6 = 6.4, so the sides fit between the front and the back without overlapping them at
    // the corners.
    double const side = kDepth - 2 * kWallThickness;
    return {{"Front", at(0, 0, 0), kLength, {{1.2, 3}, middle, {7, 8.8}}},
            {"East", at(kLength, kWallThickness, kPI / 2), side, {{1, 2.6}}},
            {"Back", at(kLength, kDepth, kPI), kLength, {{1.2, 3.6}, {6.4, 8.8}}},
            {"West", at(0, kDepth - kWallThickness, -kPI / 2), side, {{2.4, 4}}}};
}

// The indices of the box count from 0, so they are shifted by what the mesh already holds: with n
// positions there, index 0 becomes n. The shifts must be worked out before the positions and
// normals are appended. The two have separate shifts because their counts may differ.
void AppendBox(source::MeshData& mesh, Position const& min, Position const& max)
{
    source::MeshData const box = source::BoxShape(min, max);
    for (std::uint32_t const index : box.positionIndices)
        mesh.positionIndices.push_back(static_cast<std::uint32_t>(mesh.positions.size()) + index);
    for (std::uint32_t const index : box.normalIndices)
        mesh.normalIndices.push_back(static_cast<std::uint32_t>(mesh.normals.size()) + index);
    mesh.positions.insert(mesh.positions.end(), box.positions.begin(), box.positions.end());
    mesh.normals.insert(mesh.normals.end(), box.normals.begin(), box.normals.end());
}

// Builds the layer from boxes around the holes instead of cutting them out. At each hole it adds
// the full-height piece before it, the part below it and the part above it, and at the end the
// rest of the wall. The holes must therefore be sorted and must not overlap.
source::MeshData LayerShape(Wall const& wall, Layer const& layer)
{
    source::MeshData mesh;
    auto const fill = [&](double left, double right, double bottom, double top) {
        // Drops the piece below a door, which would have no height. Widths aren't checked, so a
        // hole must not start at the wall's end or touch the one before it; those in WallsOf keep
        // to this.
        if (top > bottom)
            AppendBox(mesh, {left, layer.start, bottom}, {right, layer.start + layer.thickness, top});
    };
    // The right edge of the last hole passed. For the front wall the full-height pieces are 0 to
    // 1.2, 3 to 4.45, 5.55 to 7 and 8.8 to 10.
    double reached = 0;
    for (Hole const& hole : wall.holes) {
        fill(reached, hole.left, 0, kStoreyHeight);
        fill(hole.left, hole.right, 0, hole.bottom);
        fill(hole.left, hole.right, hole.top, kStoreyHeight);
        reached = hole.right;
    }
    fill(reached, wall.length, 0, kStoreyHeight);
    return mesh;
}

source::MeshData FrameShape(Hole const& hole)
{
    constexpr double kBar = 0.07;
    source::MeshData mesh;
    // Left, middle and right upright. A hole from 1.2 to 3 puts them at x = 1.2, 2.065 and 2.93.
    // They stop one bar short at both ends, where the rails below run the full width, so no two
    // boxes overlap.
    for (double const x : {hole.left, (hole.left + hole.right - kBar) / 2, hole.right - kBar})
        AppendBox(mesh, {x, 0.04, hole.bottom + kBar}, {x + kBar, 0.12, hole.top - kBar});
    for (double const z : {hole.bottom, hole.top - kBar})
        AppendBox(mesh, {hole.left, 0.04, z}, {hole.right, 0.12, z + kBar});
    return mesh;
}

source::Instance& AddDoorOrWindow(Design& design, std::string const& id, Hole const& hole)
{
    // The panel lies at 0.07 to 0.1 from the outer face, within the frame's 0.04 to 0.12. Its
    // style waits until it is known whether it is a door's or a window's.
    source::Mesh& panel =
        design.AddBox(id + "/panel", {hole.left, 0.07, hole.bottom}, {hole.right, 0.1, hole.top});
    // The exact comparison works because a door's bottom is given as 0 and never calculated.
    if (hole.bottom == 0)
        return AddElement(design, id, "IfcDoor", "Front door", {panel.WithStyle("oak")});
    source::Mesh const& frame = design.AddMesh(id + "/frame", FrameShape(hole)).WithStyle("white");
    return AddElement(design, id, "IfcWindow", "Casement", {frame, panel.WithStyle("glass")});
}

/// The opening, and what fills it.
IdSet AddOpening(Design& design, std::string const& id, Hole const& hole, Wall const& wall)
{
    // Wall, opening and filling are handed to the storey side by side, so the wall's placement has
    // to be applied to each of them.
    source::Instance const& filling =
        AddDoorOrWindow(design, id + "/filling", hole).Transformed(wall.placement);
    // Reaches through the full thickness of the wall. The wall's own bodies already leave this
    // space free.
    source::Mesh const& body =
        design.AddBox(id + "/body", {hole.left, 0, hole.bottom}, {hole.right, kWallThickness, hole.top});
    return {AddElement(design, id, "IfcOpeningElement", "Opening", {body})
                .Transformed(wall.placement)
                .WithProperty(design.Properties().Relation("IfcRelFillsElement", id, {filling})),
            filling};
}

IdSet AddWall(Design& design, std::string const& id, Wall const& wall)
{
    namespace usage = QMX::MaterialSetUsageExtensionData;
    IdSet bodies;
    // One body for each layer, such as "Front-0/Brick". The ids differ because the materials do,
    // so the set needs no check for duplicates.
    for (Layer const& layer : kLayers) {
        bodies.AddWithoutUniquenessCheck(design.AddMesh(id + "/" + layer.material, LayerShape(wall, layer))
                                             .WithMaterial(std::string(layer.material) + " layer"));
    }
    // Kept as a reference, because the loop over the holes adds a relation to the wall for each
    // opening.
    source::Instance& element =
        AddElement(design, id, "IfcWall", wall.name + " wall", bodies, {.typeObjectId = kWallType})
            .Transformed(wall.placement)
            .WithMaterial(kWallLayers)
            .With(usage::MaterialLayerSetUsage{.materialId = kWallLayers,
                                               .direction = usage::LayerSetDirectionEnum::Axis2});

    // The wall comes first, then two ids for each hole. The front wall with its three holes
    // returns seven.
    IdSet ids{element};
    for (std::size_t i = 0; i < wall.holes.size(); ++i) {
        // Numbered from 1, as in "Front-0/opening-1".
        std::string const openingId = id + "/opening-" + std::to_string(i + 1);
        ids.Append(AddOpening(design, openingId, wall.holes[i], wall));
        element.WithProperty(design.Properties().Relation("IfcRelVoidsElement", id, {openingId}));
    }
    return ids;
}

// The room reaches from front wall to back wall between their inner faces. Left and right are
// given by the caller.
UTF8String AddRoom(Design& design, std::string const& id, std::string const& name, double left, double right)
{
    Position const min{left, kWallThickness, 0};
    // Stops at 2.55, the underside of a slab that lies below the next storey's floor.
    Position const max{right, kDepth - kWallThickness, kStoreyHeight - kSlabThickness};
    // The area comes from the same corners as the body. For the living room it is 5.7 * 6.4 =
    // 36.48.
    return AddElement(design, id, "IfcSpace", name, {design.AddBox(id + "/body", min, max)})
        .WithProperty(design.Properties().SetOf("Qto_SpaceBaseQuantities",
                                                {{"NetFloorArea", (max.x - min.x) * (max.y - min.y)}}));
}

/// The ground slab shows as a plinth. The one above it lies between the walls.
UTF8String AddFloor(Design& design, std::string const& id, int storey)
{
    // The inset is negative on the ground floor, so that slab runs from -0.1 to 10.1 along X. On
    // the first floor it runs from 0.3 to 9.7. In both cases the top is the storey's z = 0.
    double const inset = storey == 0 ? -0.1 : kWallThickness;
    source::Mesh const& body =
        design.AddBox(id + "/body", {inset, inset, -kSlabThickness}, {kLength - inset, kDepth - inset, 0})
            .WithMaterial("Concrete");
    return AddElement(design, id, "IfcSlab", "Floor", {body}).WithMaterial("Concrete");
}

} // namespace

void AddMaterials(Design& design)
{
    design.AddColor("white", {240, 238, 230});
    design.AddColor("red", {175, 90, 65});
    design.AddColor("oak", {110, 70, 35});
    design.AddColor("slate", {70, 76, 90});
    design.AddColor("steel", {185, 192, 198});
    design.AddColor("grass", {105, 150, 80});
    design.AddColor("gravel", {190, 178, 155});
    design.AddStyle("glass", {.diffuse = QMX::Color(120, 175, 215), .opacity = 0.6});
    design.AddMaterial("Concrete").Named("Concrete").WithStyle(design.AddColor("grey", {160, 160, 155}));

    source::LayerSetFacts set{.name = u"Brick on blockwork", .totalThickness = kWallThickness};
    for (Layer const& layer : kLayers) {
        // Each layer gets two materials: the plain one that the set refers to, and one named like
        // "Brick layer", which carries the style and goes on the wall's bodies.
        design.AddMaterial(layer.material).Named(layer.material);
        set.layers.push_back({.name = QMX::ToUTF16(layer.material),
                              .materialId = layer.material,
                              .thickness = layer.thickness});
        // AsLayer reads the entry that was just pushed, so the push has to come first.
        design.AddMaterial(std::string(layer.material) + " layer")
            .Named(layer.material)
            .AsLayer(set.layers.back())
            .WithStyle(layer.style);
    }
    // Comes after the loop, when the set holds its layers.
    design.AddMaterial(kWallLayers).AsLayerSet(set);

    design.AddGroup(kWallType)
        .AsIfcType("IfcWallType")
        .Named("External wall 300")
        .WithProperty(design.Properties().SetOf("IfcWallType_attributes", {{"PredefinedType", "STANDARD"}}))
        .WithProperty(design.Properties().SetOf("Pset_WallCommon",
                                                {{"IsExternal", true}, {"ThermalTransmittance", 0.28}}));
}

IdSet AddStoreyFabric(Design& design, int storey)
{
    // Keeps the ids of the two storeys apart, as in "Front-0" and "Front-1".
    std::string const suffix = "-" + std::to_string(storey);
    IdSet ids{AddFloor(design, "floor" + suffix, storey)};
    for (Wall const& wall : WallsOf(storey))
        ids.Append(AddWall(design, wall.name + suffix, wall));
    // The rooms meet at x = 6, and no wall is built between them.
    ids.Append(
        {AddRoom(design, "west-room" + suffix, storey == 0 ? "Living room" : "Bedroom", kWallThickness, 6),
         AddRoom(design, "east-room" + suffix, storey == 0 ? "Kitchen" : "Study", 6,
                 kLength - kWallThickness)});
    return ids;
}

// The roof is contained in the first floor, so its heights count from that floor, and the walls
// end at kStoreyHeight.
IdSet AddRoof(Design& design)
{
    constexpr double kPitch = 0.7;
    constexpr double kOverhang = 0.45;
    constexpr double kThickness = 0.2;
    // The underside of the ridge, at z = 2.8 + 0.7 * 3.5 = 5.25.
    constexpr Position kRidge{-kOverhang, kDepth / 2, kStoreyHeight + kPitch * kDepth / 2};
    // Runs down past the wall to the overhang. The underside passes y = 7 at 5.25 - 2.45 = 2.8,
    // which is the top of the wall, and ends at y = 7.45.
    constexpr QMX::Vector kToEaves{0, kDepth / 2 + kOverhang, -kPitch * (kDepth / 2 + kOverhang)};
    // Measured upright and not square to the slope, where the thickness is about 0.16.
    constexpr QMX::Vector kUp{0, 0, kThickness};

    // The front slope is the back one turned about the middle of the house.
    design.AddPart("slope",
                   {design
                        .AddMesh("slope/body", source::PrismShape({kRidge, kRidge + kToEaves,
                                                                   kRidge + kToEaves + kUp, kRidge + kUp},
                                                                  {kLength + 2 * kOverhang, 0, 0}))
                        .WithStyle("slate")});
    // Half a turn and a move by length and depth take {x, y} to {10 - x, 7 - y}. The ridge at y =
    // 3.5 stays where it is, and the eaves go from 7.45 to -0.45.
    IdSet ids{
        AddElement(design, "roof", "IfcRoof", "Roof",
                   {design.AddInstance("back-slope", "slope"),
                    design.AddInstance("front-slope", "slope").Rotated(kPI).Moved({kLength, kDepth, 0})})};

    // The triangle stands on the wall's top and ends at the underside of the ridge, so it fits
    // under both slopes. Both gables share this one body, the east one moved to x = 9.7.
    design
        .AddMesh(
            "gable/body",
            source::PrismShape({{0, 0, kStoreyHeight}, {0, kDepth, kStoreyHeight}, {0, kRidge.y, kRidge.z}},
                               {kWallThickness, 0, 0}))
        .WithStyle("white");
    ids.Append({AddElement(design, "west-gable", "IfcWall", "West gable", {"gable/body"}),
                AddElement(design, "east-gable", "IfcWall", "East gable", {"gable/body"})
                    .Moved({kLength - kWallThickness, 0, 0})});
    return ids;
}

} // namespace samples::building
