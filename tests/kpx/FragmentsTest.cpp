// Which material a body is shown in where it is placed, and what its entity says.

#include "SceneFixture.h"

#include "extension_data/Origin.h"

namespace {

using testing::ElementsAre;

// Supplies three pure colours and a black default, so that the one positive channel of a material
// tells which style reached a body.
class Fragments : public support::SceneFixture {
protected:
    Fragments()
    {
        // Black has no positive channel, and that is how Colors() recognises the default. Any
        // other default would be read as one of the three styles.
        design.Universe().defaultColor = QMX::Color(0, 0, 0);
        design.AddColor("red", {255, 0, 0});
        design.AddColor("green", {0, 255, 0});
        design.AddColor("blue", {0, 0, 255});
    }

    /// Of the geometry nodes at or below the node: "r", "g", "b", or "-" for the default colour.
    static std::string Colors(support::SceneNode const& node)
    {
        // The letters come in depth-first order, a node before its children, so the position of a
        // letter identifies the body. A node without a material adds nothing, and grouping nodes
        // therefore do not shift the positions.
        std::string colors;
        if (support::SceneMaterial const* const material = node.material)
            colors = material->baseColor[0] > 0   ? "r"
                     : material->baseColor[1] > 0 ? "g"
                     : material->baseColor[2] > 0 ? "b"
                                                  : "-";
        for (support::SceneNode const* const child : node.children)
            colors += Colors(*child);
        return colors;
    }
};

TEST_F(Fragments, AnInstancesStyleOutranksTheBodysAndAComponentsOnlyFillsIn)
{
    // Five bodies give five letters in this order: a box without style, a box with its own, a box
    // with styled polygons, a curve without style and a curve with its own. "-rr-r" thus means
    // that each body shows what it has itself.
    QMX::IdSet const bodies{
        design.AddBox("plain"),
        design.AddBox("painted").WithStyle("red"),
        design.AddBox("faces").WithPolygonStyles(0, 12, {"red"}),
        design.AddCurve("bare").Line({0, 0, 0}, {1, 0, 0}),
        design.AddCurve("inked").Line({0, 0, 0}, {1, 0, 0}).WithStyle("red"),
    };
    design.AddPart("part", bodies);
    design.AddPart("greenPart", bodies).WithStyle("green");
    design
        .AddAssembly("machine", {design.AddInstance("a", "part").Named("None"),
                                 design.AddInstance("b", "greenPart").Named("Component"),
                                 design.AddInstance("c", "greenPart").Named("Instance").WithStyle("blue"),
                                 design.AddInstance("d", "part").Named("Override").WithStyle("green")})
        .WithStyleOverride({"d"}, {"blue"});
    design.AddRootFile("file", {"machine"});

    struct Case {
        bool faceStylesWin;
        char const* instance;
        char const* colors;
    };
    // With the option off, a component's green fills in the plain box alone ("grr-r"), while an
    // instance's blue covers all three boxes ("bbb-r") and the curves stay as they are. With it
    // on, styled polygons keep their red and the bare curve inherits too ("bbrbr"). Instance "d"
    // is green itself, so its blue shows that the assembly's override outranks the instance's own
    // style.
    for (Case const& c : {Case{false, "None", "-rr-r"},
                          {false, "Component", "grr-r"},
                          {false, "Instance", "bbb-r"},
                          {false, "Override", "bbb-r"},
                          {true, "None", "-rr-r"},
                          {true, "Component", "grrgr"},
                          {true, "Instance", "bbrbr"}}) {
        // The option has to be set before Convert(). The design stays the same, so a difference
        // between two cases with the same instance comes from the option.
        options.SetFaceStyleWithHigherPriorityOption(c.faceStylesWin);
        Convert();
        EXPECT_EQ(Colors(Node(c.instance)), c.colors) << c.instance << ' ' << c.faceStylesWin;
    }
}

TEST_F(Fragments, OfSeveralInheritedStylesEachPartOfAMeshTakesItsOwnOrElseTheFirst)
{
    // The box has 12 polygons, and the two ranges split it into a green and a red half.
    design.AddBox("box").Named("Box").WithPolygonStyles(0, 6, {"green"}).WithPolygonStyles(6, 6, {"red"});
    design.AddInstance("i", design.AddPart("part", {"box"})).Named("I").WithStyle("blue").WithStyle("red");
    design.AddRootFile("file", {"i"});
    Convert();

    // The instance passes on blue and then red. The red half finds its own colour among them and
    // keeps it; the green half finds no match and takes the first, blue.
    EXPECT_EQ(Colors(Node("I")), "br");
    // The two halves are separate nodes of a single entity, which lists the colours shown, not the
    // green it was given, and appears once among the children of the instance.
    EXPECT_EQ(ReadScene().NodesOf(Entity("Box")).size(), 2);
    EXPECT_THAT(Db().Values(Entity("Box"), "Appearance"), ElementsAre("0, 0, 255", "255, 0, 0"));
    EXPECT_THAT(Db().Children(Entity("I")), ElementsAre(Entity("Box")));
}

TEST_F(Fragments, ABodyOfTheDefaultConfigurationTakesTheStyleOfItsAssemblysLayerOrElseOfItsOwn)
{
    QMX::ConfigurationExtensionData::ConfigurationChildExtensionData const fromDefault{true};
    // Box "a" carries the flag and its assembly has a layer, "b" lies in the same assembly without
    // the flag, and "c" carries it in an assembly that has no layer.
    design.AddAssembly("listed", {design.AddBox("a").Named("A").With(fromDefault), design.AddBox("b")});
    design.AddAssembly("unlisted", {design.AddBox("c").With(fromDefault)});
    design.AddLayer("Frame", 1, {"listed"}).WithStyle("green");
    design.AddLayer("Skin", 2, {"a", "b", "c"}).WithStyle("blue");
    design.AddRootFile("file", {"listed", "unlisted"});
    Convert();

    // "a" takes green from its assembly's layer although its own is blue, "b" keeps the default
    // although its layer is blue too, and "c" falls back to the blue of its own layer.
    EXPECT_EQ(Colors(ReadScene().Root()), "g-b");
    // The rows name both layers, the body's own first, even though the other one decided the
    // colour.
    EXPECT_THAT(Db().Values(Entity("A"), "General/Layer"), ElementsAre("Skin", "Frame"));
}

TEST_F(Fragments, AnOverrideEndsWithItsTopLevelAssembly)
{
    // Both assemblies use this one instance, so red in the second would mean that the override had
    // outlived the first.
    design.AddInstance("i", design.AddPart("part", {design.AddBox("box")}));
    design.AddAssembly("first", {"i"}).WithStyleOverride({"i"}, {"red"});
    design.AddRootFile("file", {"first", design.AddAssembly("second", {"i"})});
    Convert();

    EXPECT_EQ(Colors(ReadScene().Root()), "r-");
}

TEST_F(Fragments, ABodyIsTwoSidedFromItsFirstMirroredOccurrenceOn)
{
    design.AddPart("part", {design.AddBox("box").SingleSided()});
    // The order of the three matters. Scaling by -1 along one axis reverses the winding of the
    // faces, so a one-sided body would show its wrong side there. The occurrence before it stays
    // one-sided, the one after it does not.
    design.AddRootFile("file", {design.AddInstance("before", "part"),
                                design.AddInstance("mirrored", "part").Scaled(-1, 1, 1),
                                design.AddInstance("after", "part")});
    Convert();

    std::vector<bool> twoSided;
    for (support::SceneNode const* const node : ReadScene().GeometryNodes())
        twoSided.push_back(node->material->doubleSided);
    EXPECT_THAT(twoSided, ElementsAre(false, true, true));
}

} // namespace
