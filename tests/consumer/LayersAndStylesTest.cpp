/*
 * Checks the maps that layers, textures and render styles leave in the consumer's context, which
 * the tests read directly instead of the exporter's log. Several tests turn on order, since for
 * some maps the first entry stays and for others the last one wins. Layer maps are emptied once a
 * root's exporter has closed.
 */
#include "RecordedConsumer.h"

namespace QMX {
namespace {

using Layers = RecordedConsumer;
using RenderStyles = RecordedConsumer;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;
using ReadyMade = TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData;

TEST_F(Layers, NamesAreMadeUniqueAndAnObjectKeepsItsFirstLayer)
{
    Consume(design_.AddLayer("a", 1, {"x"}).Named("Walls"));
    Consume(design_.AddLayer("b", 2, {"x", "y"}).Named("Walls").WithStyle("red"));
    Consume(design_.AddLayer("c", 2).Named("Doors").WithStyle("blue"));

    LayerMaps const& layers = Context().layers;
    // The second "Walls" gets a suffix, and its own index 2 is kept under the new name.
    EXPECT_THAT(layers.layerIndices, ElementsAre(Pair(u"Doors", 2), Pair(u"Walls", 1), Pair(u"Walls:1", 2)));
    // Layer "b" lists "x" as well, but "x" was placed by "a" before it.
    EXPECT_THAT(layers.objectLayerNames, UnorderedElementsAre(Pair("x", u"Walls"), Pair("y", u"Walls:1")));
    // Layers "b" and "c" share index 2 and so one entry, which holds the style of "b", the earlier
    // one.
    EXPECT_THAT(layers.layerIdSets, ElementsAre(Pair(2, IdSet{"red"})));
}

TEST_F(Layers, TheyLastUntilTheRootsExporterHasClosed)
{
    std::size_t layersAtClose = 0;
    // Runs while the exporter closes, the last moment at which the maps must still be filled.
    recording_.onClose = [&](ConsumerContext& context) {
        layersAtClose = context.layers.layerIndices.size();
    };

    Consume(design_.AddLayer("Walls", 1, {"x"}).WithStyle("red"));
    Consume(design_.AddPart("model").AsDgnModel());
    Consume(design_.AddLayer("Walls", 2));

    EXPECT_EQ(layersAtClose, 1U);
    // The name comes back without a suffix, so the names used before the root no longer count.
    EXPECT_THAT(Context().layers.layerIndices, ElementsAre(Pair(u"Walls", 2)));
    EXPECT_TRUE(Context().layers.objectLayerNames.empty() && Context().layers.layerIdSets.empty());
}

TEST_F(RenderStyles, ARepeatedIdKeepsItsFirstRecordAndItsLastName)
{
    Consume(design_.AddColor("style", {255, 128, 0}).WithProperty("first"));
    Consume(design_.AddColor("style", {0, 0, 0}).Named("Black").WithProperty("second"));
    Consume(design_.AddColor("named", {0, 0, 0}).Named("Coal"));

    // A style without a name is labelled with its colour. The later name "Black" changes the map
    // of names but not this record.
    EXPECT_EQ(Context().renderStyleMaterials.at("style").label, "255, 128, 0");
    EXPECT_EQ(Context().renderStyleMaterials.at("style").name, "");
    EXPECT_EQ(Context().renderStyleMaterials.at("named").label, "Coal");
    EXPECT_EQ(Context().renderStyleNames.at("style"), "Black");
    EXPECT_THAT(Context().renderStyleProperties, ElementsAre(Pair("style", IdSet{"first"})));
}

TEST_F(RenderStyles, OnlyRegisteredTexturesMakeAMaterial)
{
    Consume(design_.AddTexture("bricks", {.path = u"maps\\bricks.png"}));
    Consume(design_.AddMaterial("no texture"));
    Consume(design_.AddStyle("diffuse", {.diffuseTextureId = "bricks"}));
    Consume(design_.AddStyle("bump", {.bumpTextureId = "bricks"}));
    // One id is unknown, and the other belongs to a material, not a texture. Neither yields a
    // material, but the style's name is still recorded.
    Consume(design_.AddStyle("dangling", {.diffuseTextureId = "unknown", .bumpTextureId = "no texture"}));

    RenderStyleMaterialMap const& materials = Context().renderStyleMaterials;
    EXPECT_EQ(materials.at("diffuse").texturePath, "maps/bricks.png");
    // The same texture has to give different materials as diffuse and as bump.
    EXPECT_NE(materials.at("diffuse").material.toJSON(), materials.at("bump").material.toJSON());
    EXPECT_FALSE(materials.contains("dangling"));
    EXPECT_TRUE(Context().renderStyleNames.contains("dangling"));
}

TEST_F(RenderStyles, AReadyMadeMaterialOutranksTheColoursUnlessItIsEmpty)
{
    Consume(design_.AddColor("ready", {1, 2, 3}).With(ReadyMade{{"{}", {{"oak.png"}, {"ash.png"}}}}));
    Consume(design_.AddColor("empty", {1, 2, 3}).With(ReadyMade{}));

    RenderStyleMaterial const& ready = Context().renderStyleMaterials.at("ready");
    EXPECT_EQ(ready.trobelJson, "{}");
    ASSERT_EQ(ready.fileReferences.size(), 2U);
    EXPECT_EQ(ready.fileReferences[1].name, "ash.png");
    // Equal to a default material, so the colour {1, 2, 3} was not used. The empty one below falls
    // back to its colour.
    EXPECT_EQ(ready.material.toJSON(), RenderStyleMaterial().material.toJSON());
    EXPECT_NE(Context().renderStyleMaterials.at("empty").material.toJSON(), ready.material.toJSON());
    EXPECT_THAT(Context().trobelMaterialStyleIds, ElementsAre("ready"));
}

} // namespace
} // namespace QMX
