/*
 * Compares the files of a finished conversion with fixed expectations: the manifest, the glTF
 * document, the property databases, the building data and the stream of a sheet. The three public
 * checks each start with the manifest and then open the outputs that matter for their design. A
 * failed expectation is reported and counted, and the checks after it still run. The conversion's
 * consumer must be destroyed before a check starts, since that is when the manifest is written.
 * CheckShed also converts a small design of its own, in a sub-folder.
 */
#include "Checks.h"

#include "Conversion.h"
#include "rhz/gzip_stream.h"
#include "rhz/rhz_package.h"

#include <algorithm>

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

namespace {

bool Contains(Rows const& rows, std::string const& row)
{
    // Asks only that the row occurs somewhere. The comparisons with a whole Rows value also fix
    // the number of rows and their order.
    return std::ranges::find(rows, row) != rows.end();
}

bool IsClean(Outcome const& outcome)
{
    // A missing manifest has an empty status and so is not clean. Neither is a conversion that
    // succeeds with a warning.
    return outcome.status == "success" && outcome.messages.empty();
}

/// What a fresh set of options holds.
void CheckDefaults(Expectations& expect)
{
    QMX::KPXConsumerOptions fresh;
    QMX::AECElementVisibilitySettings const& visibility = *fresh.AECElementVisibilitySettings();
    // All the options form one expectation, so a failure does not tell which of them differs.
    expect.Expect(fresh.GenerateDefaultCamera() && !fresh.WantExportViewpoint() && !fresh.ViewSTLAsZUp() &&
                      !fresh.FaceStyleWithHigherPriorityOption() && !fresh.ParseKorvelObjectIDs() &&
                      !fresh.UseKPXExtendedAssociativeObjectsExtension() &&
                      !fresh.WantWorkerProgressMessage() && !fresh.WantFixLargeCoordinates() &&
                      visibility.WantHideSpaces() && visibility.WantHideOpeningElements(),
                  "the options are off but for the generated camera, and spaces and openings are hidden");
}

/// The number of items of the array that have the member.
int CountWith(cJSON const* array, char const* member)
{
    // Walks the linked list of items directly. A null array counts as zero, so an unreadable
    // document fails the comparison rather than crashing.
    int count = 0;
    for (cJSON const* item = array != nullptr ? array->child : nullptr; item != nullptr; item = item->next)
        count += cJSON_HasObjectItem(item, member) ? 1 : 0;
    return count;
}

} // namespace

void CheckTable(fs::path const& folder, Expectations& expect)
{
    CheckDefaults(expect);
    Outcome const outcome = ReadManifest(folder);
    expect.Expect(IsClean(outcome), "the table converts without a message");
    expect.Expect(Contains(outcome.nodes, "view3d Front"), "the manifest lists the camera as a view");

    Json const document = ReadJson(folder / "1" / "table.step.gltf");
    // Five placements are one top and four legs, while the two meshes show that the legs share
    // their geometry.
    expect.Expect(cJSON_GetArraySize(cJSON_GetObjectItem(document.get(), "meshes")) == 2 &&
                      CountWith(cJSON_GetObjectItem(document.get(), "nodes"), "mesh") == 5,
                  "the top and the leg are stored once each, and placed five times");

    fs::path const database = folder / "1" / "properties.db";
    // A row holds the attribute's data type, the value and SQLite's storage class for it, so
    // "2|6|integer" is data type 2 with the value 6 stored as an integer.
    expect.Expect(Query(database, ValuesOf("schema_name")) == Rows{"20|qmx|text"},
                  "the root names its schema");
    expect.Expect(Query(database, ValuesOf("Title")) == Rows{"20|Long table|text"}, "the file has its title");
    expect.Expect(Query(database, ValuesOf("Component Name")) ==
                      Rows{"20|Leg|text", "20|Leg|text", "20|Leg|text", "20|Leg|text", "20|Table|text"},
                  "each leg and the table have their component's name");
    // Counted rather than compared whole, so rows with other appearances may stand beside those of
    // the legs.
    expect.Expect(std::ranges::count(Query(database, ValuesOf("Appearance")), "20|Steel|text") == 4,
                  "each leg's body has its style's name as its appearance");

    // A boolean of a property set is a text; a file's own boolean is the integer 1.
    expect.Expect(Query(database, ValuesOf("Foldable")) == Rows{"1|FALSE|text"}, "Foldable is FALSE");
    // SQLite never finds a text equal to a number, so a filter on 0 misses the text FALSE. The
    // added condition works because ValuesOf ends inside its WHERE clause. Query also returns no
    // rows when it fails, so the result means something only together with the line above, which
    // needs a row from the same database.
    expect.Expect(Query(database, ValuesOf("Foldable") + " AND v.value = 0").empty(), "value = 0 misses it");
    expect.Expect(Query(database, ValuesOf("Checked")) == Rows{"1|1|integer"}, "Checked is 1");
    expect.Expect(Query(database, ValuesOf("Seats")) == Rows{"2|6|integer"}, "Seats is 6");
    // Numbers that compare equal share one value, in the form stored first: here that of the entity id 2.
    expect.Expect(Query(database, ValuesOf("Length")) == Rows{"3|2|integer"}, "the double 2.0 reads as 2");
}

namespace {

/// Each level of a building data file, as its name, elevation and height.
Rows LevelsIn(fs::path const& document)
{
    Json const model = ReadJson(document);
    Rows levels;
    cJSON const* level = nullptr;
    // The macro runs no times for a null array, so a file that is missing or has no levels gives
    // an empty list.
    cJSON_ArrayForEach(level, cJSON_GetObjectItemCaseSensitive(model.get(), "levels"))
    {
        char const* const name = cJSON_GetStringValue(cJSON_GetObjectItem(level, "name"));
        // std::to_string writes six decimals, so an elevation of -2.5 reads "-2.500000" in the
        // expected rows. A missing number becomes NaN and matches none of them.
        levels.push_back(std::string(name != nullptr ? name : "") + " at " +
                         std::to_string(cJSON_GetNumberValue(cJSON_GetObjectItem(level, "elevation"))) +
                         ", " + std::to_string(cJSON_GetNumberValue(cJSON_GetObjectItem(level, "height"))));
    }
    return levels;
}

/// Levels need no more than storeys with an elevation: no building, relation or attribute set.
void CheckLevelsAlone(fs::path const& folder, Expectations& expect)
{
    // The design is IFC like the shed before it, since the library keeps its IFC decision for the
    // life of the process.
    source::Design design(source::Format::Ifc);
    design.AddIfcObject("lower", "IfcBuildingStorey", {design.AddBox("box")})
        .Named("Lower")
        .WithProperty(design.Properties().Single("Elevation", -2.5));
    design.AddIfcObject("upper", "IfcBuildingStorey", {})
        .Named("Upper")
        .WithProperty(design.Properties().Single("Elevation", 0.5));
    // A storey is the IFC object itself: an assembly that says so, placed by a plain instance, is none.
    design.AddAssembly("attic", {})
        .AsIfc("IfcBuildingStorey")
        .WithProperty(design.Properties().Single("Elevation", 3.5));
    design.AddInstance("attic-place", "attic");
    // The upper storey is listed before the lower one, so the expected order cannot simply be that
    // of the project's children.
    design.AddAssembly("project", {"upper", "lower", "attic-place"}).AsIfc("IfcProject");
    design.AddRootFile("file", {"project"});

    QMX::KPXConsumerOptions options;
    fs::create_directories(folder);
    Convert(design, options, folder, "storeys.ifc");
    // A level's height reaches to the next elevation: 0.5 - (-2.5) = 3. The top level has nothing
    // above it and gets 2147483647, the largest 32-bit signed integer. The attic at 3.5 must not
    // appear; as a level it would also cut the height of Upper to 3.
    expect.Expect(LevelsIn(folder / "1" / "AECModelData.json") ==
                      Rows{"Lower at -2.500000, 3.000000", "Upper at 0.500000, 2147483647.000000"},
                  "storeys alone give levels, from the lowest up");
}

} // namespace

void CheckShed(fs::path const& folder, Expectations& expect)
{
    Outcome const outcome = ReadManifest(folder);
    expect.Expect(IsClean(outcome), "the shed converts without a message");
    expect.Expect(Contains(outcome.nodes, "resource 1/AECModelData.json"), "the manifest lists the levels");
    expect.Expect(LevelsIn(folder / "1" / "AECModelData.json") ==
                      Rows{"Ground floor at 0.000000, 3.000000", "Loft at 3.000000, 2147483647.000000"},
                  "two levels, the top one of the largest height");

    fs::path const database = folder / "1" / "properties.db";
    expect.Expect(Query(database, "SELECT external_id FROM _objects_id WHERE id = 2") == Rows{"cHJvamVjdA=="},
                  "an IFC object's external id is its own id");
    Rows const names = Query(database, ValuesOf("name"));
    expect.Expect(Contains(names, "20|IfcWall::Back wall|text") && Contains(names, "20|IfcWall|text"),
                  "an IFC element's name has its type in front, and the elements of a type are gathered");
    expect.Expect(Query(database, ValuesOf("IfcSpatialContainer")) ==
                      Rows{"20|Ground floor|text", "20|Ground floor|text", "20|Loft|text", "20|Loft|text"},
                  "each slab and wall names its storey");
    expect.Expect(Query(database, ValuesOf("IfcDecomposes")) == Rows{"20|Shed|text", "20|Shed|text"},
                  "each storey names its building");
    // Both rows have data type 3, but one value is stored as a real and the other as an integer,
    // so a reader of elevations has to accept either.
    expect.Expect(Query(database, ValuesOf("Elevation")) == Rows{"3|0.0|real", "3|3|integer"},
                  "the elevations are in the storeys' attributes");

    // A sub-folder keeps the second conversion's manifest and databases apart from those of the
    // shed.
    CheckLevelsAlone(folder / "levels-alone", expect);
}

namespace {

/// What a sheet's stream draws, primitive by primitive, with the attributes that hold for each.
class Drawing final : public rhz::geom_sink {
public:
    struct Primitive {
        std::string kind;
        rhz::u32 entity;
        rhz::u32 color;
        rhz::u32 layer;

        // Lets whole lists of primitives be compared with ==, member by member.
        bool operator==(Primitive const&) const = default;
    };

    std::vector<Primitive> drawn;

    // The setters only remember the current state. Add copies that state into each primitive, so a
    // later change does not touch what is already drawn.
    void set_db_id(rhz::u32 id, rhz::u8 /*kind*/) override { entity_ = id; }
    void set_color(rhz::u32 const& color) override { color_ = color; }
    void set_layer(rhz::u32 layer) override { layer_ = layer; }
    // The points are ignored here and in the other drawing calls, so the check covers the kind,
    // order and attributes of the primitives but not their shape.
    void polyline(rhz::point const*, rhz::u32) override { Add("polyline"); }
    void dot(rhz::point const&) override { Add("dot"); }
    void polytriangle(rhz::point const*, rhz::u32 const*, rhz::u32, rhz::u32 const*, rhz::u32) override
    {
        Add("polytriangle");
    }

private:
    void Add(std::string kind) { drawn.push_back({std::move(kind), entity_, color_, layer_}); }

    rhz::u32 entity_ = 0;
    // Opaque black, which holds for a primitive that arrives before any colour is set.
    rhz::u32 color_ = 0xFF000000;
    rhz::u32 layer_ = 0;
};

/// A colour of the stream: red in the lowest byte, and alpha in the highest.
constexpr rhz::u32 Opaque(rhz::u32 red, rhz::u32 green, rhz::u32 blue)
{
    // Each part must be at most 255, or it spills into its neighbour. Opaque(235, 220, 190) is
    // 0xFFBEDCEB.
    return 0xFF000000 | blue << 16 | green << 8 | red;
}

std::string SheetProperty(rhz::sheet_metadata const& metadata, std::string const& name)
{
    // The callback is a lambda without captures, so that it can be passed as a plain function
    // pointer. The wanted name and the place for the result therefore travel together through the
    // context pointer.
    struct Search {
        std::string name;
        std::string value;
    } search{name, ""};
    metadata.enumerate_sheet_properties(
        [](void* context, char const* property, char const* value, char const*) {
            auto& found = *static_cast<Search*>(context);
            // When several properties share the name, the last one wins. When none has it, the
            // result stays empty.
            if (found.name == property)
                found.value = value;
        },
        &search);
    return search.value;
}

} // namespace

void CheckSheet(fs::path const& folder, Expectations& expect)
{
    Outcome const outcome = ReadManifest(folder);
    expect.Expect(IsClean(outcome), "the sheet converts without a message");
    expect.Expect(Contains(outcome.nodes, "geometry2d Ground floor") &&
                      Contains(outcome.nodes, "resource 1/primaryGraphics.rhz"),
                  "the manifest lists the sheet");

    rhz::rhz_package package;
    // Joining an empty path adds a trailing separator, so the package is opened by a folder name
    // that ends in one. Below, its folder and the name of the graphics file are joined as plain
    // text.
    expect.Expect(package.open_for_read((folder / "1" / "").string().c_str()), "the sheet opens");
    rhz::gzip_is stream((std::string(package.folder()) + package.primary_graphics_file()).c_str());
    Drawing drawing;
    // Calls the overrides of Drawing while it reads, so the primitives gather in stream order.
    rhz::rhz_package::read_primary_graphics(&stream, &drawing);

    // Lowest priority first; white comes out black; the layer is the layer's index.
    using Primitive = Drawing::Primitive;
    // Each row is kind, entity, colour and layer. The border and the socket share layer 3, which
    // agrees with the layer name Frame that both have in the database below.
    std::vector<Primitive> const expected{{"polytriangle", 1, Opaque(235, 220, 190), 1},
                                          {"polyline", 2, Opaque(0, 0, 0), 3},
                                          {"polyline", 3, Opaque(60, 60, 60), 2},
                                          {"dot", 4, Opaque(200, 30, 30), 3}};
    expect.Expect(drawing.drawn == expected,
                  "the floor, the border, the walls and the socket, in this order");
    // The long side of A4 is 297 mm, and at 1:20 that gives 297 * 20 = 5940.
    expect.Expect(SheetProperty(package.metadata(), "sheet width") == "5940.000000Millimeter",
                  "the page is the paper at the annotation scale");

    fs::path const database = folder / "1" / "section_properties.db";
    expect.Expect(Query(database, ValuesOf("Name")) ==
                      Rows{"20|Floor|text", "20|Border|text", "20|Walls|text", "20|Socket|text"},
                  "each body is an entity of its own, in the order drawn");
    expect.Expect(Query(database, ValuesOf("Layer")) ==
                      Rows{"20|Floors|text", "20|Frame|text", "20|Walls|text", "20|Frame|text"},
                  "each entity names its layer");
    // These are the same colours as in the stream, written as red, green, blue, with the border
    // black in both places.
    expect.Expect(Query(database, ValuesOf("Appearance")) == Rows{"20|235, 220, 190|text", "20|0, 0, 0|text",
                                                                  "20|60, 60, 60|text",
                                                                  "20|200, 30, 30|text"},
                  "each entity has its colour as drawn");
    // Asks the attribute table itself, so the name must be absent even as an attribute without
    // values.
    expect.Expect(Query(database, "SELECT name FROM _objects_attr WHERE name = 'Minutes'").empty(),
                  "a property set of a body is not kept");
}
