/*
 * Follows materials and textures from the writer to the finished package. A test sends material
 * JSON to writeSingleMaterial under an index and source files to addTexture under the name that
 * the material uses, places geometry with that index and inspects the scene that is read back.
 * Order matters: a texture name stands for the file of the latest addTexture call, so textures are
 * added before the material that needs them. Odd JSON, missing files and clashing names must still
 * leave a readable package.
 */
#include "TestPackage.h"

#include "support/Images.h"

#include <numbers>

namespace zantrell::nimbrel::package {
namespace {

namespace fs = std::filesystem;
using support::SceneMaterial;
using support::Vec4;

constexpr auto kDiffuseMap = SimpleMaterial::TextureType::Diffuse;

SimpleMaterial Red(std::string const& diffuseMap = "")
{
    SimpleMaterial material;
    material.setColor(SimpleMaterial::ColorType::Diffuse, {1, 0, 0, 1});
    material.setTextureMap(kDiffuseMap, diffuseMap);
    return material;
}

/// Writes a material whose diffuse map is a file of these bytes.
void WriteTextured(TestPackage& p, int index, SimpleMaterial const& material,
                   std::string const& bytes = support::SmallPng())
{
    // One folder serves all tests, and a later call with the same index overwrites the earlier
    // source file.
    static support::TempFolder const sources;
    // The source is named by its index alone, so a file name seen in the package must come from
    // the material's map name.
    std::string const path = sources / std::to_string(index);
    support::WriteFile(path, bytes);
    EXPECT_TRUE(p.materials.addTexture(path, material.getTextureMap(kDiffuseMap)));
    EXPECT_TRUE(p.materials.writeSingleMaterial(material.toJSON(), std::to_string(index)));
}

TEST(SimpleMaterial, ItsJsonHoldsEverything)
{
    SimpleMaterial material = Red("a.png");
    material.setName("\"Glass\"");
    material.setColor(SimpleMaterial::ColorType::Ambient, {0.1F, 0.2F, 0.3F, 0.4F});
    material.setColor(SimpleMaterial::ColorType::Specular, {0.5F, 0.6F, 0.7F, 0.8F});
    material.setColor(SimpleMaterial::ColorType::Emissive, {0.9F, 0, 0, 1});
    material.setScalarProperty(SimpleMaterial::ScalarType::Glossiness, 25);
    material.setFlag(SimpleMaterial::FlagType::Transparent, true);
    material.setTextureMap(SimpleMaterial::TextureType::Bump, "b.png");
    material.setTextureTransform(SimpleMaterial::TextureType::Bump, {1, 2, 3, 4, 5});
    material.setSamplerState(kDiffuseMap, {false, true});
    // The values differ from one property to the next, so two that were swapped on the way through
    // JSON would break the equality.
    EXPECT_EQ(SimpleMaterial::fromJSON(material.toJSON()), material);
}

TEST(Materials, OpacityAndSidednessShow)
{
    SimpleMaterial glass = Red();
    glass.setName("Glass");
    glass.setScalarProperty(SimpleMaterial::ScalarType::Opacity, 0.25F);
    glass.setFlag(SimpleMaterial::FlagType::TwoSided, true);
    SimpleMaterial wild;
    // Out-of-range numbers are mended: NaN and -1 become 0, 2 becomes 1, and an opacity of NaN
    // counts as opaque. That gives (0, 1, 0, 1) without blending.
    wild.setColor(SimpleMaterial::ColorType::Diffuse, {kNaN, 2, -1, 1});
    wild.setScalarProperty(SimpleMaterial::ScalarType::Opacity, kNaN);
    wild.setScalarProperty(SimpleMaterial::ScalarType::Glossiness, -2);

    TestPackage p;
    EXPECT_TRUE(p.materials.writeSingleMaterial(glass.toJSON(), "7"));
    // Index 7 is taken, so this call is refused and the glass stays.
    EXPECT_FALSE(p.materials.writeSingleMaterial(wild.toJSON(), "7"));
    EXPECT_TRUE(p.materials.writeSingleMaterial(wild.toJSON(), "0"));
    p.WriteTriangle("mesh");
    // Indices may be written in any order and with gaps. Nothing was written for 1, so the third
    // node has no material but keeps its geometry.
    for (std::uint32_t const index : {7, 0, 1})
        p.Place("mesh", index);

    Scene const scene = p.Read();
    auto const nodes = scene.GeometryNodes();
    auto const look = [](SceneMaterial const* m) {
        return std::tuple(m->name, m->baseColor, m->blended, m->doubleSided);
    };
    // The opacity of 0.25 arrives as the alpha of the base colour and switches blending on.
    EXPECT_EQ(look(nodes.at(0)->material), std::tuple("Glass", Vec4{1, 0, 0, 0.25}, true, true));
    EXPECT_EQ(look(nodes.at(1)->material), std::tuple("", Vec4{0, 1, 0, 1}, false, false));
    EXPECT_EQ(nodes.at(2)->material, nullptr);
}

TEST(Materials, JsonOfAnotherFormIsKeptAndGivesAPlainMaterial)
{
    struct Case {
        std::string json;
        bool doubleSided;
    };
    // Builds a material whose culling flag sits deep inside nested objects. Culling turned off
    // means that both sides are seen, so "false" gives a double-sided material.
    auto const culling = [](std::string const& value) {
        return R"({"materials":{"0":{"properties":{"booleans":{"generic_backface_cull":{"values":[)" + value +
               "]}}}}}}";
    };
    // The 100,000 nested brackets would overflow the stack of a parser that recurses without a
    // limit.
    for (Case const& c : {Case{"not JSON", false},
                          {"", false},
                          {R"({"form":"SimpleMaterial","materials":3})", false},
                          {std::string(100'000, '[') + std::string(100'000, ']'), false},
                          {R"({"IsSingleSided":false})", true},
                          {culling("false"), true},
                          {culling("true"), false}}) {
        TestPackage p;
        EXPECT_TRUE(p.materials.writeSingleMaterial(c.json, "0"));
        // Taken as a copy because the scene is a temporary that is gone after this statement.
        SceneMaterial const material = *p.Read().Materials().at(0);
        // The text is kept byte for byte, even where it cannot be parsed.
        EXPECT_EQ(material.json, c.json);
        EXPECT_EQ(material.doubleSided, c.doubleSided) << c.json;
        EXPECT_THAT(material.baseColor, IsNear(Vec4{0.8, 0.8, 0.8, 1}));
    }
}

TEST(Materials, AnExactRepeatOfADecalIsDropped)
{
    TestPackage p;
    p.materials.writeSingleMaterial("{}", "0");
    p.materials.writeSingleMaterial("{}", "1");
    for (char const* decal : {"a", "b", "a"})
        EXPECT_TRUE(p.materials.addDecal("0", decal));
    // Repeats are judged per material, so "a" is new here. Material 2 was never written, and its
    // decal is refused.
    EXPECT_TRUE(p.materials.addDecal("1", "a"));
    EXPECT_FALSE(p.materials.addDecal("2", "a"));

    Scene const scene = p.Read();
    EXPECT_THAT(scene.Materials().at(0)->decals, ElementsAre("a", "b"));
    EXPECT_THAT(scene.Materials().at(1)->decals, ElementsAre("a"));
}

TEST(Materials, AreAdaptedToWhatTheGeometryHas)
{
    TestPackage p;
    // One red, textured material is used by all three geometries but has to look different on
    // each.
    WriteTextured(p, 0, Red("wood.png"));
    p.WriteTriangle("mapped", kTriangle, true);
    p.WriteTriangle("bare");
    p.geometry.beginPointsDouble("coloured", 1, 1, true, 1);
    p.WritePositions({{0, 0, 0}});
    p.geometry.endPoints(p.box);
    for (char const* name : {"mapped", "bare", "coloured"})
        p.Place(name);

    Scene const scene = p.Read();
    auto const look = [&](char const* name) {
        SceneMaterial const& material = *scene.GeometryNodes(name).at(0)->material;
        return std::pair(material.texture.filename().string(), material.baseColor);
    };
    // glTF multiplies the base colour with the texture and the vertex colours. White therefore
    // leaves the texture and the coloured points unchanged, where red would tint them. A mesh
    // without texture coordinates cannot show the map and falls back to plain red.
    EXPECT_THAT(look("mapped"), testing::Pair("wood.png", Vec4{1, 1, 1, 1}));
    EXPECT_THAT(look("bare"), testing::Pair("", Vec4{1, 0, 0, 1}));
    EXPECT_THAT(look("coloured"), testing::Pair("", Vec4{1, 1, 1, 1}));
}

TEST(Textures, TheTransformLeadsToTheSameTexelCountedFromTheTop)
{
    SimpleMaterial material = Red("wood.png");
    material.setTextureTransform(kDiffuseMap, {2, 3, 0.5F, 0.25F, std::numbers::pi_v<float> / 2});
    // One direction is true and the other false, so exchanging them would swap the two wrap modes
    // in the document.
    material.setSamplerState(kDiffuseMap, {true, false});
    TestPackage p;
    WriteTextured(p, 0, material);

    json const document = json::parse(support::ReadFile(p.Read().DocumentPath()));
    EXPECT_EQ(document["samplers"], json::parse(R"([{"wrapS": 10497, "wrapT": 33071}])"));
    json const& t = document["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"]["extensions"]
                            ["KHR_texture_transform"];

    // (0.1, 0.2) is scaled to (0.2, 0.6), turned to (-0.6, 0.2) and moved to (-0.1, 0.45).
    double const u = 0.1 * t["scale"][0].get<double>(), v = (1 - 0.2) * t["scale"][1].get<double>();
    // KHR_texture_transform scales, then rotates, then adds the offset, and it counts v from the
    // top. The input 0.2 therefore enters as 0.8, and the result 0.45 is expected as 0.55.
    double const c = std::cos(t["rotation"].get<double>()), s = std::sin(t["rotation"].get<double>());
    EXPECT_NEAR(c * u + s * v + t["offset"][0].get<double>(), -0.1, 1e-6);
    EXPECT_NEAR(c * v - s * u + t["offset"][1].get<double>(), 1 - 0.45, 1e-6);
}

TEST(Textures, EveryFileGetsAPlaceOfItsOwnInsideTheFolder)
{
    // Each name is reduced to its last component, with either kind of slash, so none can leave the
    // folder. The second "wood.png" finds "wood-2.png" taken as well and gets 3. When nothing
    // usable is left, as with "..", the name is "texture". The long name is shortened to 200
    // characters including its extension.
    std::vector<std::pair<std::string, std::string>> const cases{
        {"wood.png", "wood.png"},
        {"wood-2.png", "wood-2.png"},
        {"wood.png", "wood-3.png"},
        {"../../up.png", "up.png"},
        {"/tmp/root.png", "root.png"},
        {"C:\\maps\\..", "texture"},
        {"a #1 50% +ä😀?.png", "a #1 50% +ä😀?.png"},
        {"bad\xFF\n.png", "bad\uFFFD_.png"},
        {std::string(300, 'x') + ".png", std::string(196, 'x') + ".png"}};
    TestPackage p;
    // The number appended to the image makes each file unique, so the comparison below tells
    // whether a name leads to the right content.
    for (int i = 0; i < std::ssize(cases); ++i)
        WriteTextured(p, i, Red(cases[i].first), support::SmallPng() + std::to_string(i));

    Scene const scene = p.Read();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        fs::path const& file = scene.Materials().at(i)->texture;
        EXPECT_EQ(file, p.folder / ("textures/" + cases[i].second));
        EXPECT_EQ(support::ReadFile(file), support::SmallPng() + std::to_string(i));
    }
}

TEST(Textures, OnlyAPngOrJpegThatWasFoundIsShown)
{
    using namespace std::string_literals;
    TestPackage p;
    // The s suffix makes a std::string that keeps the zero bytes; a plain literal would end at the
    // first one.
    WriteTextured(p, 0, Red("photo"), "\xFF\xD8\xFF\xC0\0\x0B\x08\0\x01\0\x01\x01\x01\x11\0\xFF\xD9"s);
    // The content decides and not the name: this file is copied and listed, but its material shows
    // no texture despite the .png ending.
    WriteTextured(p, 1, Red("bitmap.png"), "BM");
    // A missing file and a folder are both refused. The name "photo" then stands for nothing, so
    // material 2 stays without a texture although material 0 used the same name successfully.
    EXPECT_FALSE(p.materials.addTexture(p.folder / "missing", "photo"));
    EXPECT_FALSE(p.materials.addTexture(p.folder / "", "photo"));
    p.materials.writeSingleMaterial(Red("photo").toJSON(), "2");

    Scene const scene = p.Read();
    EXPECT_THAT(scene.ListedFiles(),
                ElementsAre(p.folder / "textures/photo", p.folder / "textures/bitmap.png"));
    EXPECT_EQ(scene.Materials().at(0)->texture, p.folder / "textures/photo");
    EXPECT_EQ(scene.Materials().at(1)->texture, "");
    EXPECT_EQ(scene.Materials().at(2)->texture, "");
}

TEST(Textures, AFileThatSeveralMaterialsUseIsCopiedOnce)
{
    TestPackage p;
    support::WriteFile(p.folder / "source", support::SmallPng());
    for (char const* name : {"0", "1"}) {
        // Same source and same name both times, so the second call must reuse the copy. Different
        // content under one name gets a new file instead, as the test of clashing names shows.
        p.materials.addTexture(p.folder / "source", "wood.png");
        p.materials.writeSingleMaterial(Red("wood.png").toJSON(), name);
    }
    Scene const scene = p.Read();
    // The one listed file is the texture of the second material, so both lead to the same copy.
    EXPECT_THAT(scene.ListedFiles(), ElementsAre(scene.Materials().at(1)->texture));
}

} // namespace
} // namespace zantrell::nimbrel::package
