// Geometric sets, sketches, extension geometry and callouts.

#include "SceneFixture.h"

namespace {

using support::Near;

class Containers : public support::SceneFixture {
protected:
    // The name equals the id, so outlines and lookups show the id. Each line runs from the origin
    // to (1, 0, 0), which makes its placement easy to read off.
    source::Curve& Line(char const* id) { return design.AddCurve(id).Line({0, 0, 0}, {1, 0, 0}).Named(id); }

    void ConvertPart(QMX::IdSet children)
    {
        design.AddRootFile("file", {design.AddPart("part", std::move(children)).Named("Part")});
        Convert();
    }
};

TEST_F(Containers, SetsAndSketchesAreNodesThatPlaceTheirBodies)
{
    design.AddSketch("sketch", {Line("a"), Line("b")}).Moved({0, 0, 5});
    design.AddSet("inner", {Line("c")}).Named("Inner").Moved({0, 2, 0});
    // A set takes bodies and other sets only: the sketch, the instance and the unknown id listed
    // here give nothing below it. The sketch shows once, as a child of the part.
    design.AddSet("outer", {"inner", "sketch", design.AddInstance("i", "other"), "unknown"})
        .Scaled(3, 3, 3)
        .WithProperty(design.Properties().Single("Purpose", "construction"));
    design.AddPart("other", {Line("d")});
    design.AddLayer("Helpers", 1, {"outer"});
    ConvertPart({"sketch", "outer", design.AddSet("empty"), design.AddSketch("blank", {}), "i"});

    EXPECT_EQ(Package().Outline(),
              "Part(sketch_name_undefined(a, b), geometricset_name_undefined(Inner(c)))");
    EXPECT_TRUE(Near(Node("a").Lines(), {{{{0, 0, 5}, {1, 0, 5}}}}));
    // The inner move applies first and is scaled with the rest: (1, 0, 0) goes to (1, 2, 0) and
    // then to (3, 6, 0).
    EXPECT_TRUE(Near(Node("c").Lines(), {{{{0, 6, 0}, {3, 6, 0}}}}));
    EXPECT_EQ(Db().Value(Entity("geometricset_name_undefined"), "Purpose"), "construction");
    EXPECT_EQ(Db().Value(Entity("geometricset_name_undefined"), "General/Layer"), "Helpers");
}

TEST_F(Containers, TheBodiesOfAMarkedSetAnExtensionGeometryOrACalloutShareOneEntity)
{
    // With this mark the set keeps its nodes, but the inner set and both lines use the entity of
    // the outer one, shown as "=" in the outline.
    design.AddSet("set", {Line("a"), design.AddSet("inner", {Line("b")})})
        .Named("Set")
        .WithExtension(support::kSharedEntityMark);
    design.AddExtensionGeometry("weld", {Line("c"), Line("d")}).Named("Weld");
    design.AddCalloutElement("text", {Line("e"), Line("f")});
    design.AddCalloutElement("leader", {Line("g")});
    design.AddCallout("note", {"text", "leader", "unknown"}).Named("Note");
    ConvertPart({"set", "weld", "note", Line("after")});

    // Looking a name up fails unless there is just one entity of it.
    EXPECT_EQ(Package().Outline(), "Part(Set(=, =(=)), Weld, Weld, Note, Note, Note, after)");
    // Seven nodes hang below the part, but the property database lists each shared entity once, so
    // there are four children.
    EXPECT_EQ(Db().Children(Entity("Part")),
              (std::vector{Entity("Set"), Entity("Weld"), Entity("Note"), Entity("after")}));
}

TEST_F(Containers, WhatIsHiddenStaysOutWhereverItHangs)
{
    // Registered bodies are not on the occurrence path of an assembly, and no container is.
    design.Universe().MarkMultiRoot();
    design.AddSet("set", {design.AddSet("inner", {Line("a")}).Named("Inner")}).Named("Set").Hidden();
    design.AddSketch("off", {Line("b")}).Named("Off").Hidden();
    design.AddSketch("on", {Line("c").Hidden(), Line("d")}).Named("On");
    design.AddExtensionGeometry("weld", {Line("e")}).Hidden();
    design.AddExtensionGeometry("seam", {Line("f").Hidden(), Line("g")});
    QMX::IdSet const content{"set", "off", "on", "weld", "seam", Line("h").Hidden()};
    source::File& file = design.AddRootFile("file", content);
    file.WithChild(design.AddAssembly("assembly", content).Named("Assembly"));
    file.WithChild(design.AddPart("part", content).Named("Part"));

    Convert();
    // A hidden set or sketch keeps its node and loses its bodies. Extension geometry has no node
    // of its own, so nothing is left of the hidden "weld", and "seam" shows only its visible body
    // "g".
    std::string const shown = "Set(Inner), Off, On(d), g";
    EXPECT_EQ(Package().Outline(), shown + ", Assembly(" + shown + "), Part(" + shown + ")");

    options.SetWantExportViewpoint(true);
    Convert();
    // With this option hidden bodies get nodes as well: the eight lines "a" to "h", once each
    // below the file, the assembly and the part.
    EXPECT_EQ(ReadScene().GeometryNodes().size(), 3 * 8);
}

TEST_F(Containers, ASecondRootGetsTheBodiesThatTheFirstHasUsed)
{
    design.AddSketch("sketch", {Line("a")}).Named("Sketch");
    design.AddExtensionGeometry("weld", {design.AddBox("bead")}).Named("Weld");
    design.AddPointCloud("scan", {{0, 0, 0}, {1, 1, 1}}).Named("Scan");
    for (char const* const id : {"first", "second"})
        design.AddPart(id, {"sketch", "weld", "scan"}).Named("Model").AsDgnModel();
    Convert();

    // Each of the two models becomes a package of its own. Both must be complete, so converting
    // the first may not use up the bodies they share.
    EXPECT_EQ(Package(1).Outline(), "Model(Sketch(a), Weld, Scan)");
    EXPECT_EQ(Package(2).Outline(), "Model(Sketch(a), Weld, Scan)");
}

TEST_F(Containers, WhatTwoRootsShareIsHiddenInBoth)
{
    design.AddSet("set", {Line("a")}).Named("Set").Hidden();
    design.AddSketch("sketch", {Line("b")}).Named("Sketch").Hidden();
    design.AddExtensionGeometry("weld", {Line("c")}).Hidden();
    design.AddInstance("cell", design.AddPart("mixed", {"set", "sketch", "weld", Line("d")})).Named("Cell");
    design.AddPart("plain", {Line("e")});
    design.AddInstance("off", "plain").Named("Off").Hidden();
    design.AddInstance("covered", "plain").Named("Covered");
    design.AddInstance("shown", "plain").Named("Shown");
    // Three instances of one part differ only in how they are hidden: "off" by itself, "covered"
    // by this assembly, and "shown" by this assembly but made visible again by each root.
    design.AddAssembly("shared", {"cell", "off", "covered", "shown"})
        .WithVisibilityOverride({"covered"}, false)
        .WithVisibilityOverride({"shown"}, false);
    design.AddInstance("use", "shared").Named("Use");
    // The outer assembly has the last word.
    for (char const* const id : {"first", "second"})
        design.AddAssembly(id, {"use"}).Named("Model").WithVisibilityOverride({"shown"}, true).AsDgnModel();
    Convert();

    // The line "e" appears only below Shown. Off and Covered keep empty nodes, as do the hidden
    // set and sketch in Cell, where only "d" is drawn. The second package must match the first,
    // though the shared objects were already visited.
    for (int const number : {1, 2})
        EXPECT_EQ(Package(number).Outline(), "Model(Use(Cell(Set, Sketch, d), Off, Covered, Shown(e)))");
}

} // namespace
