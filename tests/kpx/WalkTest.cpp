// The tree that assemblies, instances and parts become.

#include "SceneFixture.h"

#include "extension_data/Origin.h"

namespace {

using QMX::FileErrorCodeEnum;
using support::Near;
using support::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// Every test hangs its own structure below the machine and compares the nodes, entities and errors
// after Convert(). The shared block holds one dot at (1, 0, 0), off the origin so that mirroring
// and moving both show in its position.
class Walk : public support::SceneFixture {
protected:
    Walk()
    {
        design.AddPoint("dot", {1, 0, 0}).Named("Dot");
        design.AddPart("block", {"dot"}).Named("Block");
    }

    // The children are plain ids, which may name things that do not exist. The returned assembly
    // lets a test add overrides.
    source::Assembly& Machine(QMX::IdSet children)
    {
        design.AddRootFile("file", {"machine"});
        return design.AddAssembly("machine", std::move(children)).Named("Machine");
    }

    // Takes the first point of each geometry node, in the order of the nodes; at(0) throws if a
    // node has none.
    std::vector<Vec3> Points() const
    {
        std::vector<Vec3> points;
        for (support::SceneNode const* const node : ReadScene().GeometryNodes())
            points.push_back(node->Points().at(0));
        return points;
    }
};

TEST_F(Walk, GivesEachOccurrenceItsPlaceAndItsOwnEntity)
{
    design.AddInstance("a", "block").Named("A").Moved({0, 2, 0});
    design.AddAssembly("unit", {"a"}).Named("Unit");
    design.AddInstance("left", "unit").Scaled(-1, 1, 1);
    design.AddInstance("right", design.AddFile("linked", {"unit"})).Named("Right").Moved({10, 0, 0});
    // "left" is listed twice but occurs once. The instance of "nowhere" and the unknown id vanish
    // without a file error.
    Machine({"left", "right", "left", design.AddInstance("lost", "nowhere"), "unknown"});
    Convert();

    // An instance without a name shows that of its component, here Unit, and the linked file adds
    // no level of its own.
    EXPECT_EQ(Package().Outline(), "Machine(Unit(A(Dot)), Right(A(Dot)))");
    // A moves the dot to (1, 2, 0); the mirrored left gives (-1, 2, 0), and the shift by 10 on the
    // right gives (11, 2, 0).
    EXPECT_TRUE(Near(Points(), {{-1, 2, 0}, {11, 2, 0}}));
    // One more than the seven nodes in the outline.
    EXPECT_EQ(Db().Entities().size(), 8);
    // The ids "file", "machine" and "right" in Base64.
    EXPECT_EQ(Db().ExternalId(Entity("Right")), R"(["ZmlsZQ==","bWFjaGluZQ==","cmlnaHQ="])");
    EXPECT_EQ(Db().Children(Entity("Machine")), (std::vector{Entity("Unit"), Entity("Right")}));
    EXPECT_THAT(FileErrors(), IsEmpty());
}

TEST_F(Walk, AnInstanceShowsItsOwnPropertiesAndThoseOfItsComponentAndGroups)
{
    source::PropertyBuilder& properties = design.Properties();
    design.AddPart("gear", {"dot"})
        .Named("parts/gear.ipt")
        .WithStyle(design.AddColor("red", {255, 0, 0}))
        .WithProperty(properties.Single("Teeth", 12))
        .WithFileProperties({.author = u"Ada"});
    design.AddInstance("i", "gear").Named("Gear").WithProperty(properties.Single("Serial", "X1"));
    design.AddGroup("spares", {"i"}).WithProperty(properties.Single("Stock", 3));
    design.AddLayer("Drive", 1, {"i"});
    Machine({"i"});
    Convert();

    auto const gear = Entity("Gear");
    // The folder and the extension are cut from "parts/gear.ipt".
    EXPECT_EQ(Db().Value(gear, "Component Name"), "gear");
    EXPECT_EQ(Db().Value(gear, "Teeth"), 12);
    EXPECT_EQ(Db().Value(gear, "Serial"), "X1");
    EXPECT_EQ(Db().Value(gear, "Stock"), 3);
    EXPECT_EQ(Db().Value(gear, "File Properties/Author"), "Ada");
    EXPECT_EQ(Db().Value(gear, "General/Layer"), "Drive");
    // The instance has no style of its own, so its appearance is that of the component.
    EXPECT_EQ(Db().Value(gear, "Appearance"), Db().Value(gear, "Component Appearance"));
}

TEST_F(Walk, AMarkedInstanceSharesItsEntityWithAllBelowIt)
{
    design.AddInstance("inner", "block").Named("Inner").WithProperty(design.Properties().Single("Lost", 1));
    design.AddAssembly("unit", {"inner", design.AddSet("set", {"dot"})});
    design.AddInstance("whole", "unit").Named("Whole").WithExtension(support::kSharedEntityMark);
    design.AddInstance("box", "block").Named("Box").WithExtension(support::kBoxNodeMark);
    Machine({"whole", "box"});
    Convert();

    // Each "=" is a node that shares the entity above it. The nodes stay; what disappears is the
    // names and properties of everything below Whole.
    EXPECT_EQ(Package().Outline(), "Machine(Whole(=(=), =(=)), Box(Dot))");
    EXPECT_THAT(Db().Values(Entity("Whole"), "__name__/name"), ElementsAre("Whole"));
    EXPECT_THAT(Db().Values(Entity("Whole"), "Lost"), IsEmpty());
    EXPECT_THAT(Db().Values(Entity("Whole"), "node_flags"), IsEmpty());
    EXPECT_EQ(Db().Value(Entity("Box"), "node_flags"), 4);
}

TEST_F(Walk, AnExternalIdNamesOnlyTheFirstOccurrence)
{
    design.AddInstance("i", "block").With(QMX::WPNExtensionData::WPNExternalIdExtensionData{"item-7"});
    design.AddAssembly("unit", {"i"});
    Machine({design.AddInstance("one", "unit").Named("One"), design.AddInstance("two", "unit").Named("Two")});
    Convert();

    EXPECT_EQ(Db().ExternalId(Node("One").children.at(0)->dbId), "item-7");
    // The second occurrence of "i" falls back to the id made from its path, a JSON list, so the
    // two entities keep different ids.
    EXPECT_THAT(Db().ExternalId(Node("Two").children.at(0)->dbId), testing::StartsWith("["));
}

TEST_F(Walk, HiddenInstancesKeepTheirNodesButLoseTheirGeometryUnlessViewpointsAreWanted)
{
    design.AddInstance("hidden", "block").Named("Hidden").Hidden();
    design.AddInstance("off", "block").Named("Off");
    design.AddInstance("on", "block").Named("On").Hidden();
    Machine({"hidden", "off", "on"})
        .WithVisibilityOverride({"off"}, false)
        .WithVisibilityOverride({"on"}, true);

    Convert();
    // The machine's overrides beat the instances' own flags: Off was visible and On was hidden.
    EXPECT_EQ(Package().Outline(), "Machine(Hidden, Off, On(Dot))");

    options.SetWantExportViewpoint(true);
    Convert();
    // With viewpoints wanted, the geometry has to be there even for what starts out hidden.
    EXPECT_EQ(Package().Outline(), "Machine(Hidden(Dot), Off(Dot), On(Dot))");
}

// Covers a loop through an instance, one through a linked file and one through a set. The instance
// that closes a loop still gets a node, but nothing below it; the set that contains itself adds no
// second node. Three loops yield one error.
TEST_F(Walk, WhatContainsItselfIsEnteredOnceAndFailsTheConversion)
{
    design.AddAssembly("loop", {design.AddInstance("again", "loop").Named("Again"), "dot"});
    design.AddAssembly("far", {design.AddInstance("back", design.AddFile("link", {"far"})).Named("Back")});
    design.AddSet("ring", {"ring", "dot"}).Named("Ring");
    Machine({design.AddInstance("l", "loop").Named("L"), design.AddInstance("f", "link").Named("F"), "ring"});
    Convert("failed");

    EXPECT_EQ(Package().Outline(), "Machine(L(Again, Dot), F(Back), Ring(Dot))");
    EXPECT_THAT(FileErrors(), ElementsAre(FileErrorCodeEnum::Corrupt));
}

TEST_F(Walk, AFileThatIsItsOwnOnlyChildFailsTheConversion)
{
    Machine({design.AddInstance("i", design.AddFile("self", {"self"})), "dot"});
    Convert("failed");

    EXPECT_THAT(FileErrors(), ElementsAre(FileErrorCodeEnum::Corrupt));
}

TEST_F(Walk, PropertiesNestedBeyond256LevelsFailTheConversion)
{
    QMX::UTF8String set = design.Properties().Single("Bottom", "b");
    // Wraps the single property in 257 sets, one more than 256.
    for (int level = 1; level <= 257; ++level)
        set = design.Properties().Set("Level", {set});
    Machine({design.AddInstance("i", design.AddPart("p", {"dot"})).WithProperty(set)});
    Convert("failed");

    EXPECT_THAT(FileErrors(), ElementsAre(FileErrorCodeEnum::Corrupt));
}

TEST_F(Walk, NestingIsCutAt256Levels)
{
    // The machine is level 1, so the assemblies start at 2. Each level holds a dot and the
    // instance that leads to the next; "i301" does not exist and ends the chain.
    for (int level = 2; level <= 300; ++level) {
        std::string const number = std::to_string(level);
        design.AddAssembly("a" + number, {"dot", "i" + std::to_string(level + 1)});
        design.AddInstance("i" + number, "a" + number);
    }
    Machine({"dot", "i2"});
    Convert("failed");

    // One dot for each of the levels 1 to 256; the dots of levels 257 to 300 are cut.
    EXPECT_EQ(ReadScene().GeometryNodes().size(), 256);
    EXPECT_THAT(FileErrors(), ElementsAre(FileErrorCodeEnum::Corrupt));
}

} // namespace
