/*
 * Turns styles, textures and decals into material records, and materials into JSON, and compares
 * the results with materials or texts built by hand. The conversion tests fill a
 * RenderStyleMaterial from source objects. The JSON tests cover writing a material, reading the
 * global decal style from a universe's named values, and editing the sidedness of finished
 * material text. Failing input is checked for what it leaves behind as well as for the returned
 * false.
 */
#include "source/Design.h"
#include "toolkit/MaterialConversion.h"
#include "toolkit/MaterialJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace QMX::MaterialUtil {
namespace {

namespace package = zantrell::nimbrel::package;
using ColorType = SimpleMaterial::ColorType;
using FlagType = SimpleMaterial::FlagType;
using ScalarType = SimpleMaterial::ScalarType;
using TextureType = SimpleMaterial::TextureType;

// Colour channels go from 0 to 255 in the style and from 0 to 1 in the material, alpha included:
// the specular alpha of 0 stays 0. Opacity is a scalar of its own and does not alter the diffuse
// alpha; any value below 1 also sets the Transparent flag.
TEST(MaterialConversion, AStyleGivesItsColoursAndOpacity)
{
    for (double const opacity : {1.0, 0.5}) {
        source::Style const style("s", {.diffuse = Color(255, 0, 0),
                                        .ambient = Color(0, 255, 0),
                                        .emissive = Color(0, 0, 255),
                                        .specular = Color(255, 255, 0, 0),
                                        .opacity = opacity});
        RenderStyleMaterial record;
        ASSERT_TRUE(MaterialFromRenderStyle(&style, nullptr, nullptr, record));

        SimpleMaterial const& material = record.material;
        EXPECT_EQ(material.getColor(ColorType::Diffuse), (package::Color{1, 0, 0, 1}));
        EXPECT_EQ(material.getColor(ColorType::Ambient), (package::Color{0, 1, 0, 1}));
        EXPECT_EQ(material.getColor(ColorType::Emissive), (package::Color{0, 0, 1, 1}));
        EXPECT_EQ(material.getColor(ColorType::Specular), (package::Color{1, 1, 0, 0}));
        EXPECT_EQ(material.getScalarProperty(ScalarType::Opacity), opacity);
        EXPECT_EQ(material.getFlag(FlagType::Transparent), opacity < 1);
    }
}

TEST(MaterialConversion, WithoutADiffuseColourOnlyTexturesMakeAMaterial)
{
    // A specular colour alone is not enough, and it is also missing from the material that the
    // textures make.
    source::Style const style("s", {.specular = Color(255, 0, 0)});
    source::Texture const brick("t", {.path = u"C:\\maps\\brick.png",
                                      .scale = UV{2, 3},
                                      .offset = UV{4, 5},
                                      .rotation = 6,
                                      .uRepeat = 1,
                                      .vRepeat = 0});
    // Has an offset but no scale, and no transform or sampler state is expected for the bump map.
    source::Texture const unscaled(
        "b", {.path = u"maps\\bump.png", .offset = UV{4, 5}, .uRepeat = 0, .vRepeat = 0});
    RenderStyleMaterial record;
    EXPECT_FALSE(MaterialFromRenderStyle(&style, nullptr, nullptr, record));
    // The name and the path of the record come from the bump texture, though the diffuse one is
    // given too. Backslashes in the path become slashes, and the name is the part after the last
    // of them.
    ASSERT_TRUE(MaterialFromRenderStyle(&style, &brick, &unscaled, record));

    SimpleMaterial expected;
    expected.setName("bump.png");
    expected.setTextureMap(TextureType::Diffuse, "brick.png");
    expected.setTextureTransform(TextureType::Diffuse, {2, 3, 4, 5, 6});
    expected.setSamplerState(TextureType::Diffuse, {true, false});
    expected.setTextureMap(TextureType::Bump, "bump.png");
    EXPECT_EQ(record.material, expected);
    EXPECT_EQ(record.texturePath, "maps/bump.png");
}

TEST(MaterialConversion, ADecalIsTheBaseWithAClampedTransparentTexture)
{
    SimpleMaterial base;
    base.setColor(ColorType::Diffuse, {0, 0, 1, 1});
    // The path ends in a separator and so has no file name, which makes the conversion fail before
    // the record takes anything from the base.
    source::Decal const folder("f", {.path = u"maps\\"});
    source::Decal const logo("d", {.path = u"maps\\logo.png", .opacity = 0.25});
    RenderStyleMaterial record;
    EXPECT_FALSE(MaterialFromTexture(&folder, record, base));
    EXPECT_EQ(record.material, SimpleMaterial());
    ASSERT_TRUE(MaterialFromTexture(&logo, record, base));

    // The base's blue stays under the texture. Both repeats are off, and the opacity of 0.25
    // brings the Transparent flag with it.
    SimpleMaterial expected = base;
    expected.setName("logo.png");
    expected.setTextureMap(TextureType::Diffuse, "logo.png");
    expected.setSamplerState(TextureType::Diffuse, {false, false});
    expected.setScalarProperty(ScalarType::Opacity, 0.25);
    expected.setFlag(FlagType::Transparent, true);
    EXPECT_EQ(record.material, expected);
}

TEST(MaterialJson, TheOpaqueTextClearsTheCallersFlagAndCanBeWrapped)
{
    SimpleMaterial material;
    material.setFlag(FlagType::Transparent, true);
    PackageString opaque, wrapped;
    // Changes its argument: the flag set above is gone afterwards, and the material equals a
    // default one.
    ToOpaqueJSON(material, opaque);
    EXPECT_EQ(material, SimpleMaterial());

    ASSERT_TRUE(MaterialWithUVJSON(material, 2, wrapped));
    // Parsing and dumping brings the opaque text to the compact form in which it appears inside
    // the wrapper.
    EXPECT_EQ(wrapped.str(), R"({"material":)" + nlohmann::json::parse(opaque.str()).dump() + R"(,"uv":2})");
}

TEST(MaterialJson, TheUniverseStylesWhatLiesUnderDecals)
{
    source::Universe universe;
    // The entries of a values list apply in turn, each over the one before. For diffuse, r goes
    // from 0 to 0.5, g stays 1 because null changes nothing, and b, which no entry gives, keeps
    // the grey 0.8. The empty ambient list and the specular object without values leave their
    // greys, and the unknown member does no harm.
    universe.namedValues = {{"Other", ""}, {"DecalGlobalRenderStyle", R"({"DecalGlobalRenderStyle": {
        "diffuse": {"values": [{"r": 0, "g": 1}, {"r": 0.5, "g": null}]},
        "ambient": {"values": []}, "specular": {}, "glossiness": {"values": [0.5]}, "other": 1}})"}};
    SimpleMaterial material;
    ASSERT_TRUE(ApplyDecalGlobalRenderStyle(material, &universe));

    EXPECT_EQ(material.getColor(ColorType::Diffuse), (package::Color{0.5F, 1, 0.8F, 1}));
    EXPECT_EQ(material.getColor(ColorType::Ambient), (package::Color{0.8F, 0.8F, 0.8F, 1}));
    EXPECT_EQ(material.getColor(ColorType::Specular), (package::Color{0.8F, 0.8F, 0.8F, 1}));
    // The 0.5 of the style is converted on the way in; without a usable style the value is 25, as
    // the next test shows.
    EXPECT_EQ(material.getScalarProperty(ScalarType::Glossiness), 32);
}

// Even on failure the material ends up with the grey and the default glossiness. In the last text
// r is readable and g is not, and the r of 0 must not remain as half a colour.
TEST(MaterialJson, AnUnusableDecalStyleLeavesTheGrey)
{
    for (char const* text :
         {"", "{", "[]", "{}", R"({"DecalGlobalRenderStyle": {"glossiness": {"values": []}}})",
          R"({"DecalGlobalRenderStyle": {"diffuse": {"values": [{"r": 0, "g": "x"}]}}})"}) {
        source::Universe universe;
        universe.namedValues = {{"DecalGlobalRenderStyle", text}};
        SimpleMaterial material;
        EXPECT_FALSE(ApplyDecalGlobalRenderStyle(material, &universe)) << text;
        EXPECT_EQ(material.getColor(ColorType::Diffuse), (package::Color{0.8F, 0.8F, 0.8F, 1}));
        EXPECT_EQ(material.getScalarProperty(ScalarType::Glossiness), 25);
    }
}

// Gives the members without the outer braces, so that callers can put them between braces alone or
// after another member.
std::string Culling(std::string const& value)
{
    return R"("materials":{"0":{"properties":{"booleans":{"generic_backface_cull":{"values":[)" + value +
           "]}}}}}";
}

// An existing culling value takes the sidedness: 1 becomes false, and of two values the first
// alone is replaced. The fractional 1.5 is left as it is. Where there is no value to replace, a
// marker is added in front for double-sided materials, while single-sided ones get none. Spaces
// between tokens are lost, so "a": 1 comes out as "a":1.
TEST(MaterialJson, SidednessGoesIntoTheCullingPropertyOrElseIntoAMarker)
{
    struct Case {
        std::string members;
        bool singleSided;
        std::string expected;
    };
    for (Case const& c : {Case{R"("a": 1)", false, R"("IsSingleSided":false,"a":1)"},
                          {R"("a": 1)", true, R"("a":1)"},
                          {Culling("1"), false, Culling("false")},
                          {Culling("1.5"), true, Culling("1.5")},
                          {Culling("2"), true, Culling("true")},
                          {Culling("false,false"), true, Culling("true,false")},
                          {Culling(""), false, R"("IsSingleSided":false,)" + Culling("")}}) {
        PackageString out;
        EXPECT_TRUE(ApplySingleSided("{" + c.members + "}", c.singleSided, out));
        EXPECT_EQ(out.str(), "{" + c.expected + "}");
    }
}

TEST(MaterialJson, AnUnusableMaterialLeavesTheOutputAlone)
{
    // Well-formed JSON, so it is refused for its depth alone; a parser that recursed once per
    // bracket could run out of stack.
    std::string const deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The element type is spelled out because the list mixes literals with a std::string. The
    // views into deep stay valid, as it outlives the loop.
    for (std::string_view const text :
         std::initializer_list<std::string_view>{"", "{", "[1]", "{\"\xFF\":1}", deep}) {
        PackageString out = "old";
        EXPECT_FALSE(ApplySingleSided(text, false, out)) << text.substr(0, 10);
        EXPECT_EQ(out.str(), "old");
    }
}

} // namespace
} // namespace QMX::MaterialUtil
