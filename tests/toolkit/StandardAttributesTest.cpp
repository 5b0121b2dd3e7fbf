/*
 * Writes an entity's standard attributes and reads them back from the finished database as text
 * rows. A second test looks layers up in the same maps.
 */
#include "toolkit/StandardAttributes.h"

#include "TableFixture.h"

namespace QMX::ExporterUtil {
namespace {

class StandardAttributes : public TableFixture {
protected:
    // "stray" has a name but no index, and "plain" has an empty name, so each lacks something
    // different from "wall".
    LayerMaps const layers{.objectLayerNames = {{"wall", u"Wände"}, {"stray", u"Lost"}, {"plain", u""}},
                           .layerIndices = {{u"Wände", 4}, {u"", 0}},
                           .layerIdSets = {{4, {"red"}}}};
};

TEST_F(StandardAttributes, AreWrittenInTheGeneralCategory)
{
    pdb::Id const entity = NewEntity();
    EXPECT_FALSE(WriteNameProperty(entity, u"Nowhere", nullptr));
    EXPECT_TRUE(WriteNameProperty(entity, u"", table));
    for (char const* id : {"wall", "stray", "plain", "unknown"})
        WriteObjectLayerProperty(id, entity, layers, table);
    WriteAppearanceProperty(entity, 0, 128, 255, table);

    // An empty name still makes a row, but of the four layer ids just "wall" does.
    EXPECT_EQ(TextRows(entity),
              (Texts{"General|Name|", "General|Layer|Wände", "General|Appearance|0, 128, 255"}));
}

TEST_F(StandardAttributes, ALayerIsFoundOnlyWithItsIndex)
{
    std::optional<LayerInfo> const layer = LayerInfoOf("wall", layers);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->index, 4);
    EXPECT_EQ(*layer->ids, IdSet{"red"});

    EXPECT_FALSE(LayerInfoOf("stray", layers));
    EXPECT_EQ(UTF16String(LookUpLayer("stray", layers).name), u"Lost");
}

} // namespace
} // namespace QMX::ExporterUtil
