// Mistakes that a host makes, and what the output then looks like.
#include "Checks.h"
#include "Conversion.h"
#include "Designs.h"
#include "rhz/rhz_package.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

namespace {

/// A box in a part, placed by an instance in an assembly.
void DescribeBox(source::Design& design)
{
    design.AddBox("box");
    design.AddPart("part", {"box"});
    design.AddInstance("instance", "part");
    design.AddAssembly("assembly", {"instance"});
}

Outcome ConvertBox(source::Design& design, fs::path const& folder)
{
    QMX::KPXConsumerOptions options;
    fs::create_directories(folder);
    Convert(design, options, folder, "box.step");
    return ReadManifest(folder);
}

void CheckMissingFolder(fs::path const& folder, Expectations& expect)
{
    source::Design design;
    DescribeBox(design);
    design.AddRootFile("file", {"assembly"});
    QMX::KPXConsumerOptions options;
    try {
        Convert(design, options, folder / "missing", "box.step");
        expect.Expect(false, "a missing output folder stops the conversion");
    } catch (std::exception const& error) {
        std::string const named = (folder / "missing").string() + "/";
        expect.Expect(std::string(error.what()) ==
                          "The output folder cannot be found: " + named + " (No such file or directory)",
                      "the exception names the missing folder and why");
    }
    expect.Expect(!fs::exists(folder / "missing"), "a missing output folder stays missing");
}

/// Nothing is placed in the scene: it is written empty, and the manifest warns of a file that is not there.
void ExpectEmptyScene(Outcome const& outcome, fs::path const& folder, bool listed, Expectations& expect,
                      std::string const& what)
{
    std::string const named = (folder / "1" / "box.step").string();
    expect.Expect(outcome.status == "success", what + ": success all the same");
    expect.Expect(outcome.messages.size() == 1 && outcome.messages[0].id == "QMX-1026" &&
                      outcome.messages[0].text == "The file: " + named + " is empty.",
                  what + ": one warning that the scene is empty");
    expect.Expect(!fs::exists(named) && fs::exists(folder / "1" / "box.step.gltf"),
                  what + ": the file named does not exist, but the scene does");
    expect.Expect(std::ranges::count(outcome.nodes, "resource 1/box.step.gltf") == (listed ? 1 : 0),
                  what + (listed ? ": the scene is listed" : ": the scene is not listed"));
}

void CheckEmptyScenes(fs::path const& folder, Expectations& expect)
{
    source::Design typo;
    DescribeBox(typo);
    typo.AddRootFile("file", {"asembly"});
    ExpectEmptyScene(ConvertBox(typo, folder / "typo"), folder / "typo", true, expect,
                     "a child id with a typo");

    source::Design nested;
    DescribeBox(nested);
    nested.AddAssembly("outer", {"assembly"});
    nested.AddRootFile("file", {"outer"});
    ExpectEmptyScene(ConvertBox(nested, folder / "nested"), folder / "nested", true, expect,
                     "an assembly directly in an assembly");

    source::Design rootless;
    DescribeBox(rootless);
    ExpectEmptyScene(ConvertBox(rootless, folder / "rootless"), folder / "rootless", false, expect,
                     "a design without a root file");
}

/// The material of each primitive of the scene, mesh by mesh, as its name and its base colour.
Rows MaterialsOf(fs::path const& document)
{
    Json const scene = ReadJson(document);
    cJSON const* const materials = cJSON_GetObjectItem(scene.get(), "materials");
    Rows used;
    cJSON const* mesh = nullptr;
    cJSON_ArrayForEach(mesh, cJSON_GetObjectItem(scene.get(), "meshes"))
    {
        cJSON const* primitive = nullptr;
        cJSON_ArrayForEach(primitive, cJSON_GetObjectItem(mesh, "primitives"))
        {
            int const index =
                static_cast<int>(cJSON_GetNumberValue(cJSON_GetObjectItem(primitive, "material")));
            cJSON const* const material = cJSON_GetArrayItem(materials, index);
            cJSON const* const look = cJSON_GetObjectItem(material, "pbrMetallicRoughness");
            std::unique_ptr<char, decltype(&cJSON_free)> const colour(
                cJSON_PrintUnformatted(cJSON_GetObjectItem(look, "baseColorFactor")), cJSON_free);
            char const* const name = cJSON_GetStringValue(cJSON_GetObjectItem(material, "name"));
            used.push_back(std::string(name != nullptr ? name : "") + " " + (colour ? colour.get() : ""));
        }
    }
    return used;
}

/// A style id that names nothing is passed over: the body gets a material of that name in the grey of a body
/// without a style, and nothing is said.
void CheckUnknownStyle(fs::path const& folder, Expectations& expect)
{
    source::Design design;
    design.AddColor("oak", {165, 115, 65});
    design.AddBox("plain", {0, 0, 0}, {1, 1, 1});
    design.AddBox("mistyped", {2, 0, 0}, {3, 1, 1}).WithStyle("oka");
    design.AddPart("part", {"plain", "mistyped"});
    design.AddInstance("instance", "part");
    design.AddAssembly("assembly", {"instance"});
    design.AddRootFile("file", {"assembly"});
    Outcome const outcome = ConvertBox(design, folder / "style");

    expect.Expect(outcome.status == "success" && outcome.messages.empty(),
                  "a style id that names nothing converts without a message");
    expect.Expect(MaterialsOf(folder / "style" / "1" / "box.step.gltf") ==
                      Rows{"DefaultColor [0.8,0.8,0.8,1]", "oka [0.8,0.8,0.8,1]"},
                  "a style id that names nothing gives the grey of a body without a style");
}

/// The driver marks each object of a sheet as drawn on it, at priority 0 unless it was given one.
void CheckUnmarkedBody(fs::path const& folder, Expectations& expect)
{
    source::Design design;
    design.AddCurve("marked").Line({0, 0, 0}, {1000, 0, 0}).WithPriority(1);
    design.AddCurve("unmarked").Line({0, 500, 0}, {1000, 500, 0});
    design.AddAssembly("plan", {"marked", "unmarked"}).InUnit(QMX::UnitTypeEnum::Millimeter).AsDgnSheet();
    Outcome const outcome = ConvertBox(design, folder / "unmarked");

    rhz::rhz_package package;
    expect.Expect(outcome.status == "success" && outcome.messages.empty() &&
                      package.open_for_read((folder / "unmarked" / "1" / "").string().c_str()) &&
                      package.metadata().metrics().plines == 2,
                  "a body of a sheet without a priority is drawn all the same");
}

/// The first object that the library examines settles, for the whole process, whether designs are IFC models.
/// Here the designs before were not.
void CheckOneProcess(fs::path const& folder, Expectations& expect)
{
    QMX::KPXConsumerOptions options;
    source::Design shed(source::Format::Ifc);
    DescribeShed(shed, options);
    fs::create_directories(folder / "shed");
    Convert(shed, options, folder / "shed", "shed.ifc");
    expect.Expect(
        Query(folder / "shed" / "1" / "properties.db", "SELECT external_id FROM _objects_id WHERE id = 2") ==
            std::vector<std::string>{R"(["ZmlsZQ==","cHJvamVjdA=="])"},
        "an IFC model converted after another design has paths as external ids");
}

} // namespace

void CheckTroubles(fs::path const& folder, Expectations& expect)
{
    CheckMissingFolder(folder, expect);
    CheckEmptyScenes(folder, expect);
    CheckUnknownStyle(folder, expect);
    CheckUnmarkedBody(folder, expect);
    CheckOneProcess(folder, expect);
}
