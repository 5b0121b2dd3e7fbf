// The root of a document or of a DGN model, and the units of its scene.

#include "SceneFixture.h"

namespace {

using QMX::UnitTypeEnum;
using support::Near;
using support::Vec3;
using testing::IsEmpty;

class Roots : public support::SceneFixture {
protected:
    // The point lies one unit from the origin, so its distance in metres is the length of the
    // scene's unit.
    Roots() { design.AddPoint("dot", {1, 0, 0}).Named("Dot"); }

    // The setting stays in the options, so it applies to every later conversion of the test.
    void ScaleEverythingTo(UnitTypeEnum unit)
    {
        QMX::EditableUnitScaleSettings settings;
        settings.SetWantUnitScale(true);
        settings.SetUnitScaleType(QMX::UnitScaleTypeEnum::Constant);
        settings.SetConstantTargetUnit(unit);
        options.SetUnitScaleSettings(&settings);
    }

    /// Where a viewer shows the first point, in metres.
    double MetresFromOrigin() const
    {
        Vec3 const point = ReadScene().ToViewer().Point(ReadScene().GeometryNodes().at(0)->Points().at(0));
        return std::hypot(point[0], point[1], point[2]);
    }
};

TEST_F(Roots, ADocumentNamesItsRootAndTopLevelComponentsAfterTheirFiles)
{
    source::PropertyBuilder& properties = design.Properties();
    // Folder and extension are cut off for both kinds of path: this name becomes "Frame", and that
    // of the root file below becomes "Crane".
    design.AddAssembly("frame").Named("C:\\work\\Frame.iam").WithProperty(properties.Single("Mass", 7));
    design.AddPart("plate").WithProperty(properties.Single("Mass", 2)).WithFileProperties({.revision = u"B"});
    design.AddCallout("note", {design.AddCalloutElement("text", {"dot"})});
    design.AddRootFile("file", {"frame", "plate", "dot", "note", design.AddInstance("i", "plate")})
        .Named("/designs/Crane.iam")
        .WithFileProperties({.title = u"Tower crane"});
    options.SetAsDocumentObject({"cranes", "2"});
    Convert();

    auto const root = ReadScene().Root().dbId;
    // The unnamed part and the unnamed instance of it get different placeholders, so Entity()
    // finds each of them exactly once. The callout has no node in the tree.
    EXPECT_EQ(Package().Outline(), "Frame, part_name_undefined, Dot, instance_name_undefined");
    EXPECT_EQ(Db().Name(root), "Crane");
    EXPECT_EQ(Db().ExternalId(root), R"(["ZmlsZQ=="])");
    EXPECT_EQ(Db().Value(root, "schema_name"), "cranes");
    EXPECT_EQ(Db().Value(root, "File Properties/Title"), "Tower crane");
    EXPECT_THAT(Db().Parents(root), IsEmpty());
    EXPECT_EQ(Db().Value(Entity("Frame"), "Mass"), 7);
    EXPECT_EQ(Db().Value(Entity("part_name_undefined"), "Mass"), 2);
    EXPECT_EQ(Db().Value(Entity("part_name_undefined"), "File Properties/Revision"), "B");
}

// Each step adds a stronger source and leaves the weaker ones in place, so every result also shows
// which source wins.
TEST_F(Roots, TheDocumentUnitIsTheConstantTargetOrElseTheFirstThatTheDesignGives)
{
    design.AddPart("vague", {"dot"});
    source::Part& second = design.AddPart("second");
    source::File& file = design.AddRootFile("file", {"vague", "second", "third"});
    design.AddPart("third").InUnit(UnitTypeEnum::Foot);

    // The first part gives no unit and the third gives feet, so the inch of the second is the
    // first one found in the order of the file.
    second.InUnit(UnitTypeEnum::Inch);
    Convert();
    EXPECT_NEAR(MetresFromOrigin(), 0.0254, 1e-9);

    // The file's own unit comes before those of its components.
    file.InUnit(UnitTypeEnum::Millimeter);
    Convert();
    EXPECT_NEAR(MetresFromOrigin(), 0.001, 1e-9);

    ScaleEverythingTo(UnitTypeEnum::Centimeter);
    Convert();
    EXPECT_NEAR(MetresFromOrigin(), 0.01, 1e-9);
}

TEST_F(Roots, ADgnModelIsConvertedIntoTheDocumentUnitAndListedUnderItsName)
{
    design.AddPart("part", {design.AddSet("set", {"dot"}).Moved({10, 0, 0})});
    // The model is drawn in inches but displayed in metres, and the display unit becomes that of
    // the document. The set and the instance bring the dot to (11, 100, 0) inches, which the
    // expected point gives in metres.
    design.AddAssembly("model", {design.AddInstance("i", "part").Moved({0, 100, 0})})
        .Named("Yard")
        .InUnit(UnitTypeEnum::Inch)
        .DisplayedIn(UnitTypeEnum::Meter)
        .AsDgnModel()
        .Active();
    Convert();

    Vec3 const expected{11 * 0.0254, 100 * 0.0254, 0};
    EXPECT_TRUE(Near(Node("Dot").Points(), {expected}));
    // The generated camera looks at the middle of the model's bounds, from no distance for a single point.
    EXPECT_TRUE(Near(ReadScene().DefaultCamera()->camera->position, expected));

    // Two entities share the model's name, so Entity("Yard") would throw here.
    EXPECT_EQ(Db().FindAllByName("Yard").size(), 2);
    EXPECT_TRUE(ReadManifest().Find("folder", "Models").Find("geometry3d", "Yard").useAsDefault);
}

TEST_F(Roots, TheModelBoundsFollowEveryTransformFromTheBodyOutwards)
{
    // The move gives x from 1 to 3 and the scaling then doubles that to 2 to 6. In the opposite
    // order it would be 1 to 5, so the bounds reveal a wrong order.
    design.AddPart("part", {design.AddBox("box", {0, 0, 0}, {2, 2, 2}).Moved({1, 0, 0})});
    design.AddAssembly("unit", {design.AddInstance("inner", "part").Scaled(2, 1, 1)});
    design.AddRootFile("file", {design.AddInstance("outer", "unit").Moved({0, 0, 10}), "dot"});
    Convert();

    // The box spans (2, 0, 10) to (6, 2, 12). With the dot the centre is (3.5, 1, 6) and the diagonal √173.
    double const offset = 2.5 * std::sqrt(173.0) / std::sqrt(3.0);
    // The camera stands 2.5 diagonals from the centre, equally far along each axis. That is about
    // 32.88 / √3 = 18.98 per axis, which puts it near (22.48, 19.98, 24.98).
    EXPECT_TRUE(
        Near(ReadScene().DefaultCamera()->camera->position, {3.5 + offset, 1 + offset, 6 + offset}, 1e-3));
}

} // namespace
