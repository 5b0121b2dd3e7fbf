/*
 * Checks the helpers that build designs for other tests. Shapes are judged by their geometry,
 * through normals, volume and edge lengths, instead of by lists of expected points. Transforms,
 * domain data and properties are set through a Design and read back through the QMX interfaces.
 */
#include "source/Design.h"

#include <gtest/gtest.h>

namespace source {
namespace {

using QMX::As;

TEST(Shapes, ASolidIsClosedAndItsTrianglesAgreeWithTheirNormals)
{
    struct Case {
        MeshData shape;
        double volume;
    };
    // The box spans two corners, so its volume is 1 * 2 * 3 = 6. The prism has a base of 2 * 2 / 2
    // = 2 and a length of 5. The cylinder with four sides is a square prism: a square inscribed in
    // a circle of radius 1 has the area 2, and the height is 2.
    for (Case const& c : {Case{BoxShape({1, 1, 1}, {2, 3, 4}), 6},
                          {PrismShape({{0, 0, 0}, {0, 2, 0}, {0, 0, 2}}, {5, 0, 0}), 10},
                          {CylinderShape({3, 0, 0}, 1, 2, 4), 4}}) {
        Mesh const mesh("mesh", c.shape);
        double volume = 0;
        for (std::size_t i = 0; i < mesh.Polygons().Count(); ++i) {
            QMX::Polygon const triangle = mesh.Polygons().At(i);
            auto const corner = [&](int k) { return mesh.Positions()[triangle.positionIndices[k]]; };
            Vector const across = QMX::MathUtil::Cross(corner(1) - corner(0), corner(2) - corner(0));
            // For a unit normal, the product equals the length of the cross product just when both
            // point the same way, so this checks the winding against the normal.
            EXPECT_NEAR(QMX::MathUtil::Dot(across, mesh.Normals()[triangle.normalIndices[2]]),
                        across.Length(), 1e-12);
            // Adds the signed volume of the tetrahedron between the origin and the triangle.
            // Triangles facing away from the origin add and the others subtract, so a closed
            // surface wound outwards sums up to its volume wherever it lies.
            volume += QMX::MathUtil::Dot(corner(0) - Position(), across) / 6;
        }
        EXPECT_NEAR(volume, c.volume, 1e-12);
    }
}

TEST(Shapes, ABoxListsItsFacesAndEdgesWhenAsked)
{
    MeshData const box = BoxShape({0, 0, 0}, {1, 1, 1}, Topology::With);

    ASSERT_EQ(box.faces.size(), 6U);
    // Each of the six faces takes two triangles, so the last one has numbers 10 and 11.
    EXPECT_EQ(box.faces[5].polygonIndices, (std::vector<std::uint32_t>{10, 11}));
    ASSERT_EQ(box.edges.size(), 12U);
    // Edges of a unit box have the length 1, while a diagonal of a face would have about 1.41.
    for (QMX::EdgeSegmentInfo const& edge : box.edges)
        EXPECT_EQ(
            (box.positions[edge.vertexIndices->front()] - box.positions[edge.vertexIndices->back()]).Length(),
            1);
}

TEST(Design, TransformsActInTheOrderOfTheCalls)
{
    Design design;
    // The point (1, 0, 0) moves to (2, 0, 0), is scaled to (4, 0, 0) and moves to (4, 5, 0). In
    // the opposite order it would end at (3, 10, 0).
    auto const& instance =
        design.AddInstance("instance", "part").Moved({1, 0, 0}).Scaled(2, 2, 2).Moved({0, 5, 0});

    EXPECT_EQ(QMX::MathUtil::TransformPosition({1, 0, 0}, *instance.Transform()), (Position{4, 5, 0}));
}

TEST(Design, BodiesOfAnIfcDesignCarryObjectDataAndStoreysTheirRole)
{
    Design design(Format::Ifc);
    auto const& slab = design.AddBox("slab");
    auto const& storey = design.AddIfcObject("storey", "IFCBUILDINGSTOREY", {slab});

    EXPECT_TRUE(As<QMX::IAECObjectData>(slab.DomainData()));
    EXPECT_EQ(As<QMX::IAECDomainData>(storey.DomainData())->TypeId(),
              QMX::AECDomainDataTypeIds::kBuildingStorey);
}

TEST(Design, PropertiesAreFoundThroughTheUniverse)
{
    Design design;
    UTF8String const setId = design.Properties().SetOf(
        "Size", {{"Width", 2.5}, {"Fixed", true}, {"Code", "A"}}, {.label = u"Dimensions"});
    UTF8String const tableId = design.Properties().Table("UAxes", {"AxisTag", "AxisCurve"},
                                                         {{"A", QMX::ValueId("curve")}, {"B", nullptr}});
    QMX::IPropertyProvider const& provider = *design.Universe().PropertyProvider();

    auto const* const set = As<QMX::PropertySet>(provider.FindProperty(setId));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Label(), u"Dimensions");
    std::vector<QMX::ValueKind> kinds;
    // The set holds ids and not values, so each value is looked up as a property of its own, in
    // the order in which it was given.
    for (QMX::ValueId const& id : *set->PropertyValueIdSet())
        kinds.push_back(As<QMX::PropertySingle>(provider.FindProperty(id.Value()))->Value()->Kind());
    EXPECT_EQ(kinds, (std::vector{QMX::ValueKind::Double, QMX::ValueKind::Boolean, QMX::ValueKind::AString}));

    auto const* const table = As<QMX::PropertyTable>(provider.FindProperty(tableId));
    ASSERT_TRUE(table);
    // Cells are addressed by row and then column. The null given for "B" stays a null pointer.
    EXPECT_EQ(table->ValueAt(0, 1)->ToString(), "curve");
    EXPECT_EQ(table->ValueAt(1, 1), nullptr);
}

} // namespace
} // namespace source
