/*
 * Converts small bodies and checks which materials the package holds, what they are called and
 * what appearance the database stores for each body. A test fills the design and the options
 * first, then calls ConvertBodies, and reads the result back by the name of a body's geometry.
 * Texture files are made in a temporary folder. Those that were found are recognised by their
 * content in the package, those that were not by the file exceptions among the conversion's
 * events.
 */
#include "BodyFixture.h"

#include "extension_data/Materials.h"
#include "support/Images.h"

#include <cstdlib>

namespace {

using namespace support;
using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;
using ReadyMade = QMX::TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData;

class Materials : public BodyFixture {
protected:
    std::vector<std::string> MaterialNames() const
    {
        std::vector<std::string> names;
        for (SceneMaterial const* material : ReadScene().Materials())
            names.push_back(material->name);
        return names;
    }

    StoredValue Appearance(std::string const& geometryName) const
    {
        return Db().Value(Body(geometryName).dbId, "Appearance");
    }

    /// Writes a file below `folder`, and answers its path.
    std::string AddFile(std::string const& name, std::string_view content)
    {
        // Several names have folders in them, such as two/sub/f, and these must exist before the
        // file can be written.
        create_directories((folder.Path() / name).parent_path());
        WriteFile(folder / name, content);
        return folder / name;
    }

    void ConvertTextured(std::vector<ReadyMade::FileReference> references)
    {
        // The material is an empty JSON object, so the file references are all that matters.
        design.AddStyle("style").With(ReadyMade{{"{}", std::move(references)}});
        ConvertBodies({design.AddBox("box").WithStyle("style")});
    }

    /// The content of each texture in the package.
    std::vector<std::string> Textures() const
    {
        std::vector<std::string> contents;
        for (std::filesystem::path const& file : ReadScene().ListedFiles()) {
            if (file.string().find("/textures/") != std::string::npos)
                contents.push_back(ReadFile(file));
        }
        return contents;
    }

    std::vector<std::string> MissingFiles() const
    {
        std::vector<std::string> names;
        // Doubles as a check: an exception with another code than NotFound fails the test that
        // asks for the names.
        for (QMX::FileException const& exception : conversion.Events().fileExceptions) {
            EXPECT_EQ(exception.ErrorCode(), QMX::FileErrorCodeEnum::NotFound);
            names.push_back(QMX::ToUTF8(exception.FileName()).Str());
        }
        return names;
    }

    TempFolder folder;
};

TEST_F(Materials, AreWrittenOnceForEachSidednessUnderUniqueNames)
{
    design.Universe().defaultColor = QMX::Color(255, 0, 51);
    design.AddColor("red", {255, 0, 0}).Named("Paint");
    // Has the same label as the red one, so the names of the materials can only be unique if
    // something is added to them.
    design.AddColor("blue", {0, 0, 255}).Named("Paint");
    ConvertBodies({design.AddBox("a").WithStyle("red"), design.AddBox("b").WithStyle("red"),
                   design.AddBox("single").WithStyle("red").SingleSided(),
                   design.AddBox("blue box").WithStyle("blue"),
                   design.AddBox("dangling").WithStyle("missing"), design.AddBox("plain")});

    // The last is the single-sided default colour, whose style has no label.
    EXPECT_THAT(MaterialNames(),
                ElementsAre("DefaultColor", "Paint", "Paint (1)", "Paint:1", "missing", " (1)"));
    // Same style and same sidedness, hence one material for both.
    EXPECT_EQ(Material("a").id, Material("b").id);
    EXPECT_TRUE(Near(Material("blue box").baseColor, {0, 0, 1, 1}));
    // The default colour's blue of 51 becomes 51 / 255 = 0.2.
    EXPECT_TRUE(Near(Material("plain").baseColor, {1, 0, 0.2, 1}));
    // The appearance is the bare label, without what was added to make the material's name unique.
    for (char const* name : {"a", "single", "blue box"})
        EXPECT_EQ(Appearance(name), "Paint") << name;
    // A style that does not exist is shown by its id, while the default colour is shown by its
    // numbers.
    EXPECT_EQ(Appearance("dangling"), "missing");
    EXPECT_EQ(Appearance("plain"), "255, 0, 51");
}

TEST_F(Materials, CarryTheirIndexOnlyUnderTheTestVariable)
{
    design.Universe().defaultColor = QMX::Color(1, 2, 3);
    design.AddColor("red", {255, 0, 0}).Named("Red");
    setenv("_QMX_KPX_TEST_", "1", 1);
    ConvertBodies({design.AddBox("red box").WithStyle("red"), design.AddBox("plain")});
    // The index goes before the name of the red material but not before its appearance. The plain
    // box, whose colour has no label, has it in the appearance instead.
    EXPECT_THAT(MaterialNames(), ElementsAre("DefaultColor", "1::Red"));
    EXPECT_EQ(Appearance("red box"), "Red");
    EXPECT_EQ(Appearance("plain"), "0::1, 2, 3");

    // A value that merely starts with 1 does not switch the index on. The environment outlives the
    // test, so it is left with a value that keeps the names plain.
    setenv("_QMX_KPX_TEST_", "10", 1);
    Convert();
    EXPECT_THAT(MaterialNames(), ElementsAre("DefaultColor", "Red"));
}

TEST_F(Materials, ThatComeReadyMadeChangeOnlyTheirSidedness)
{
    design.AddStyle("oak").Named("Oak").With(ReadyMade{{R"({"grain": 1})"}});
    // Not valid JSON. Such a material cannot be given a sidedness and has to pass through
    // unchanged.
    design.AddStyle("broken").With(ReadyMade{{"{grain"}});
    ConvertBodies({design.AddBox("both").WithStyle("oak"),
                   design.AddBox("single").WithStyle("oak").SingleSided(),
                   design.AddBox("as it is").WithStyle("broken")});

    // Only the two-sided body needs an entry added. For the single-sided one the material stays
    // without it.
    EXPECT_EQ(Material("both").json, R"({"IsSingleSided":false,"grain":1})");
    EXPECT_EQ(Material("single").json, R"({"grain":1})");
    EXPECT_EQ(Material("as it is").json, "{grain");
}

TEST_F(Materials, LendThePropertiesOfTheirStyleToTheBody)
{
    constexpr char kRendering[] = "IfcSurfaceStyleRendering_attributes";
    design.AddColor("glass", {0, 0, 255})
        .Named("Glass")
        .WithProperty(design.Properties().SetOf(kRendering, {}))
        .WithProperty(design.Properties().SetOf("Optics", {{"Index", 1.5}}));
    ConvertBodies({design.AddBox("pane").WithStyle("glass").SingleSided()});

    EXPECT_EQ(Db().Value(Body("pane").dbId, std::string(kRendering) + "/Name"), "Glass");
    EXPECT_EQ(Db().Value(Body("pane").dbId, "Optics/Index"), 1.5);
}

TEST_F(Materials, ShowTheTextureOfTheirStyle)
{
    design.AddTexture("picture", {.path = QMX::ToUTF16(AddFile("wood.png", SmallPng()))});
    design.AddStyle("wood", {.diffuseTextureId = "picture"});
    source::MeshData& box = design.AddBox("box").WithStyle("wood").Data();
    box.textureSets = {{{{0, 0}}}};
    // Gives every corner of the box an index, all of them to the one coordinate in the set.
    box.textureIndices.assign(box.positionIndices.size(), 0);
    ConvertBodies({"box"});

    EXPECT_EQ(ReadFile(Material("box").texture), SmallPng());
}

TEST_F(Materials, LookForTexturesWhereTheLastOneWasFoundAndWarnOfMissingOnes)
{
    for (char const* name : {"own/a", "input/b", "one/c", "one/d", "two/d", "one/e", "two/sub/f"})
        AddFile(name, name);
    options.SetTextureFileInputPath(folder / "input");
    options.AddStandardMaterialLibrary(folder / "one");
    options.AddStandardMaterialLibrary(folder / "two");
    // File a exists at its own path. References with the flag are looked for only in the input
    // folder: b is found there by the part after the last backslash, while c is missing although
    // one/c exists. The others go through the libraries. sub/f is found in "two", so d is taken
    // from there and not from "one", and e still turns up in "one".
    ConvertTextured({{"a", folder / "own/a"},
                     {"b", "C:\\gone\\b", true},
                     {"c", "/gone/c", true},
                     {"sub/f", "/gone/f"},
                     {"d", "/gone/d"},
                     {"e", "/gone/e"},
                     {"g", "/gone/g"}});

    EXPECT_THAT(Textures(), ElementsAre("own/a", "input/b", "two/sub/f", "two/d", "one/e"));
    // A flagged file is reported with its place in the input folder, another with the path it was
    // referenced by.
    EXPECT_THAT(MissingFiles(), ElementsAre(folder / "input/c", "/gone/g"));
}

TEST_F(Materials, NeverLookForATextureOutsideALibrary)
{
    for (char const* name : {"secret", "library/inside", "library/sub/x", "library/a\\b/x"})
        AddFile(name, name);
    options.AddStandardMaterialLibrary(folder / "library");
    // Five names lead out of the library to a file that does exist, so finding it would show among
    // the textures. In the fourth, a\b is a single folder: counted as two, the name would seem to
    // stay inside. The sixth goes up only as far as the library itself and is found.
    ConvertTextured({{"../secret", "/1"},
                     {"/./../secret", "/2"},
                     {"sub/../../secret", "/3"},
                     {"a\\b/../../secret", "/4"},
                     {folder / "secret", "/5"},
                     {"sub/../inside", "/6"}});

    EXPECT_THAT(Textures(), ElementsAre("library/inside"));
    EXPECT_THAT(MissingFiles(), ElementsAre("/1", "/2", "/3", "/4", "/5"));
}

TEST_F(Materials, GetADecalForEachTextureSetThatNamesIt)
{
    design.Universe().defaultColor = QMX::Color(1, 2, 3);
    design.AddColor("red", {255, 0, 0}).Named("Red");
    design.AddDecal("logo", {.path = QMX::ToUTF16(AddFile("logo.png", SmallPng()))});
    // The numbers of the sets count from 0. The first names only the colour and gives no decal.
    design.AddBox("painted").WithStyle("red").WithStyle("logo").Data().textureSets = {
        {{}, {"red"}}, {{}, {"red", "logo"}}, {{}, {"logo"}}, {{}, {"logo"}}};
    design.AddBox("bare").WithStyle("logo").WithStyle("other").Data().textureSets = {{{}, {"logo"}}};
    ConvertBodies({"painted", "bare", design.AddBox("without").WithStyle("red")});

    // Reads the texture set that each decal refers to, in the order in which the material lists
    // its decals.
    auto const decalSets = [&](std::string const& name) {
        std::vector<int> sets;
        for (std::string const& decal : Material(name).decals)
            sets.push_back(json::parse(decal)["uv"]);
        return sets;
    };
    // The order is part of the expectation: set 2 comes before set 1, and the fourth set gives no
    // decal.
    EXPECT_THAT(decalSets("painted"), ElementsAre(2, 1));
    EXPECT_THAT(decalSets("bare"), ElementsAre(0));
    // Has the same red style as the painted box but no decals, so the two must not share a
    // material.
    EXPECT_THAT(decalSets("without"), IsEmpty());
    // The label of the colour is followed by the file name of the decal.
    EXPECT_EQ(Appearance("painted"), "Red:logo.png");
    // A decal gives no colour of its own, so the body falls back to the default one.
    EXPECT_TRUE(Near(Material("bare").baseColor, Vec4{1 / 255.0, 2 / 255.0, 3 / 255.0, 1}));
    // Two materials use the picture, but it is stored once.
    EXPECT_THAT(Textures(), ElementsAre(SmallPng()));
}

} // namespace
