/*
 * Checks that extension data survives the way from a source object to a consumer, and what the
 * reader does with text that it cannot use. Typed data makes a round trip through ThroughAnObject,
 * which attaches it and reads it back; other tests hand raw JSON to the reader and look at which
 * defaults remain.
 */
#include "extension_data/Attributes.h"
#include "extension_data/Dgn.h"
#include "extension_data/Materials.h"
#include "extension_data/Scene.h"
#include "extension_data/Shapes.h"
#include "source/Bodies.h"

#include <gtest/gtest.h>

namespace QMX {
namespace {

using namespace KPXConsumerExtensionData;
using DgnExtensionData::ModelInfo;

/// What a consumer reads when a source attaches `data`.
template <class Reader>
Reader ThroughAnObject(Reader const& data)
{
    source::Curve object("object");
    return ReadExtensionData<Reader>(object.With(data)).value();
}

TEST(ExtensionData, ShapesKeepTheirKindsAndTheMatrixItsRows)
{
    // The empty entry between two faces has to keep its place, as segments are looked up by index:
    // the cylinder must still be number 2 after the trip.
    TopologyGeometry const read = ThroughAnObject(TopologyGeometry{
        .faces = {PlaneGeometry{}, std::monostate(), CylinderGeometry{.radius = 0.1}},
        .edges = {LineGeometry{.direction = {1, 2, 3}}, CircleGeometry{.arc = CircularArc{.endAngle = 2}}},
        .transform = Transf::TranslateTransf({4, 5, 6})});

    EXPECT_TRUE(std::get_if<PlaneGeometry>(read.MeshSegmentGeometryAt(0)));
    EXPECT_TRUE(std::get_if<std::monostate>(read.MeshSegmentGeometryAt(1)));
    EXPECT_EQ(std::get<CylinderGeometry>(*read.MeshSegmentGeometryAt(2)).Radius(), 0.1);
    EXPECT_EQ(read.MeshSegmentGeometryAt(3), nullptr);
    EXPECT_EQ(std::get<LineGeometry>(*read.EdgeSegmentGeometryAt(0)).Direction(), (Vector{1, 2, 3}));
    EXPECT_EQ(std::get<CircleGeometry>(*read.EdgeSegmentGeometryAt(1)).arc.value().endAngle, 2);
    // Row 1, column 3 holds the y part of the translation, 5. In a transposed matrix this element
    // would be 0.
    EXPECT_EQ(read.Transform().Element(1, 3), 5);
}

TEST(ExtensionData, NestedListsLargeIntegersAndAbsentMembersSurvive)
{
    // 2^53 + 1 is the first integer that a double cannot hold. Passed through one, it would come
    // back as 2^53.
    constexpr std::int64_t kBeyondDouble = (std::int64_t{1} << 53) + 1;
    auto const objects = ThroughAnObject(ExtendedAssociativeObjectsExtensionData{
        .objects = {
            {.id = "table", .values = {{.kind = AttributeTypeEnum::DbKey, .dbKey = kBeyondDouble}}}}});
    EXPECT_EQ(objects.ObjectAt(0)->AttributeValueAt(0)->dbKey, kBeyondDouble);

    auto const info =
        ThroughAnObject(GeometryRepresentationContextExtensionData::GeometryRepresentationContextInfo{
            .contexts = {std::nullopt, GeometryRepresentationContext{.applyTrueNorthRotation = false}}});
    // An absent context reads as null but still takes index 0, so the next one stays at 1.
    EXPECT_EQ(info.RepresentationContextAt(0), nullptr);
    EXPECT_EQ(info.RepresentationContextAt(1)->applyTrueNorthRotation, false);
    EXPECT_FALSE(info.RepresentationContextAt(1)->mapConversion);

    auto const segments =
        ThroughAnObject(DGNCurveMergeExtensionData::DGNCurveSegments{.segments = {{3, -5, {"p1", "p2"}}}});
    EXPECT_EQ(segments.SegmentPropertiesAt(0), (IdSet{"p1", "p2"}));
}

TEST(ExtensionData, IllFormedTextIsWrittenWithAReplacementCharacter)
{
    // The byte FF occurs nowhere in valid UTF-8. It is replaced by U+FFFD, the bytes EF BF BD, and
    // the text around it stays.
    auto const read = ThroughAnObject(
        TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData{{.json = "{\"a\xFF\":1}"}});
    EXPECT_EQ(read.JSON(), "{\"a\xEF\xBF\xBD\":1}");
}

TEST(ExtensionData, AMissingMemberKeepsItsDefault)
{
    ModelInfo info;
    // An unknown member is skipped without failing the parse.
    EXPECT_TRUE(info.ParseFromString(R"({"isRoot": true, "sheet": {"width": 420}, "unheardOf": 1})"));
    EXPECT_TRUE(info.IsRoot());
    EXPECT_EQ(info.GetSheetDefinition().Width(), 420);
    EXPECT_EQ(info.AnnotationScaleFactor(), 1);
}

TEST(ExtensionData, ATextThatDoesNotParseLeavesTheDefaults)
{
    // A parser that recurses once per bracket would need 100,000 nested calls for this text.
    std::string const deep = std::string(100'000, '[') + std::string(100'000, ']');
    // In the longer texts isRoot comes first and is valid, and the trouble follows: an early end,
    // a wrong type, a number beyond any integer, or deep nesting. Reading false below therefore
    // shows that nothing is taken over from a text that fails later.
    std::string const texts[] = {"",
                                 "null",
                                 "[]",
                                 "\xFF",
                                 R"({"isRoot": true)",
                                 R"({"isRoot": true, "sheet": 3})",
                                 R"({"isRoot": true, "modelType": 1e300})",
                                 R"({"isRoot": true, "sheet": {"sheetNumber": -1e300}})",
                                 R"({"isRoot": true, "sheet": )" + deep + "}"};
    for (std::string const& text : texts) {
        source::Curve object("object");
        // The raw text is attached under the type id directly, as the typed writer could not
        // produce these.
        object.WithExtension(ModelInfo::kTypeId, text);
        // The reader still delivers an object, holding the defaults. The printed text is cut
        // because one case has over 200,000 characters.
        EXPECT_FALSE(ReadExtensionData<ModelInfo>(object).value().IsRoot()) << text.substr(0, 60);
    }
}

} // namespace
} // namespace QMX
