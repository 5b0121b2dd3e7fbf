// How the objects of an IFC model are arranged in the tree.
#include "BuildingFixture.h"

namespace {

using QMX::AECElementVisibilityState;
using QMX::ConfigTypeEnum;
using support::Near;
using support::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives the design two colours without labels and reads back what the tests compare: the flags
// stored with an entity, and whether an element was split into several. The tests build objects
// with Add, hand the topmost to AddProject, convert, and compare outlines, in which a node that
// has its parent's entity is written as =.
class IfcTree : public support::BuildingFixture {
protected:
    IfcTree()
    {
        design.AddColor("red", {255, 0, 0});
        design.AddColor("blue", {0, 0, 255});
    }

    // Answers a list and not one value, so that a flag stored twice or not at all fails the
    // comparison with ElementsAre.
    std::vector<support::StoredValue> FlagsOf(support::PropertyReader::Id entity) const
    {
        return Db().Values(entity, "node_flags");
    }

    /// Whether all the geometry in it has the object's own entity.
    bool IsOneEntity(std::string const& id) const { return Db().Children(EntityOf(id)).empty(); }
};

TEST_F(IfcTree, StoreysComeFirstFromTheLowestUp)
{
    Add("IfcBuildingStorey", "upper").WithProperty(properties.Single("Elevation", 3.0));
    Add("IfcBuildingStorey", "lower").WithProperty(properties.Single("Elevation", -3.0));
    // The building lists its roof first and the upper storey twice. The outline must still begin
    // with the storeys, each once, the one at -3 before the one at 3, and the roof must follow in
    // a collection named after its type.
    AddProject({Add("IfcBuilding", "house", {Add("IfcRoof", "roof"), "upper", "lower", "upper"})});

    Convert();
    EXPECT_EQ(
        OutlineOfProject(),
        "IfcBuilding::house(IfcBuildingStorey::lower, IfcBuildingStorey::upper, IfcRoof(IfcRoof::roof))");

    // Elevations are only read for the model data file, which needs a manifest.
    conversion.host.askForListener = false;
    // In this second run the elevations play no part, so the storeys keep the order in which the
    // building lists them, upper before lower. They still come before the collection of the roof.
    conversion.Run(design);
    support::ScenePackage const package(conversion.PackageFolder());
    EXPECT_THAT(package.Outline(),
                testing::HasSubstr("(IfcBuildingStorey::upper, IfcBuildingStorey::lower, IfcRoof"));
}

TEST_F(IfcTree, ElementsOfASpatialObjectAreCollectedByType)
{
    Add("IfcStair", "stair", {Add("IfcStairFlight", "flight")});
    design.AddInstance("plain", design.AddAssembly("nothing")).Named("plain");
    // Walls a and b are listed apart, so one collection has to gather them at the place of the
    // first. The zone gets no collection around it but has one for its own wall, and "plain",
    // which has no IFC type, stands by itself at the end.
    Add("IfcBuildingStorey", "storey",
        {Add("IfcWall", "a"), "stair", Add("IfcSpatialZone", "zone", {Add("IfcWall", "c")}),
         Add("IfcSpace", "room"), "plain", Add("IfcWall", "b")});
    // A wall directly below the project is not put into a collection: the outline ends with
    // IfcWall::outside, not with IfcWall(IfcWall::outside).
    AddProject({"storey", Add("IfcWall", "outside")});
    Convert();

    EXPECT_EQ(
        OutlineOfProject(),
        "IfcBuildingStorey::storey(IfcWall(IfcWall::a, IfcWall::b), "
        "IfcStair(IfcStair::stair(IfcStairFlight::flight)), "
        "IfcSpatialZone::zone(IfcWall(IfcWall::c)), IfcSpace(-IfcSpace::room), plain), IfcWall::outside");
    // The root, the project, spatial objects and collections carry 3. A collection has no id in
    // the design, so it is looked up by its name with Entity, the others by id with EntityOf.
    for (auto const entity : {ReadScene().Root().dbId, EntityOf("project"), EntityOf("storey"),
                              EntityOf("room"), Entity("IfcStair")})
        EXPECT_THAT(FlagsOf(entity), ElementsAre(3)) << Db().Name(entity);
    // Elements carry 4, whether they have parts of their own, are a part of another element or
    // have no IFC type.
    for (char const* const id : {"a", "stair", "flight", "plain"})
        EXPECT_THAT(FlagsOf(EntityOf(id)), ElementsAre(4)) << id;
}

TEST_F(IfcTree, ACollectionWithinASharedEntityDoesNotDescribeIt)
{
    // The mark makes everything below the storey use the storey's entity, so the collection, the
    // wall and the box each appear as = in the outline.
    AddProject({Add("IfcBuildingStorey", "storey", {Add("IfcWall", "wall", {design.AddBox("box")})})
                    .WithExtension(support::kSharedEntityMark)});
    Convert();

    EXPECT_EQ(OutlineOfProject(), "IfcBuildingStorey::storey(=(=(=)))");
    // The collection node writes to no entity but the shared one here. If it stored its own name
    // there, a second name row would turn up, or IfcWall would stand in place of the storey's
    // name.
    EXPECT_THAT(RowsOf("storey", "__name__"), ElementsAre("__name__/name=IfcBuildingStorey::storey"));
    EXPECT_THAT(FlagsOf(EntityOf("storey")), ElementsAre(3));
}

class IfcVisibility : public IfcTree, public testing::WithParamInterface<AECElementVisibilityState> {
protected:
    // Hidden gives a node that is not shown and a blended material, Transparent a shown node with
    // a blended material, Shown a shown node with an opaque one.
    void ExpectBodyFollowsTheSetting(std::string const& bodyId) const
    {
        // A hidden body must still be written, since at(0) throws when there is no node for it.
        support::SceneNode const& node = *ReadScene().GeometryNodes(bodyId).at(0);
        EXPECT_EQ(node.shown, GetParam() != AECElementVisibilityState::Hidden) << bodyId;
        EXPECT_EQ(node.material->blended, GetParam() != AECElementVisibilityState::Shown) << bodyId;
    }

    void ExpectBodyIsUntouched(std::string const& bodyId) const
    {
        support::SceneNode const& node = *ReadScene().GeometryNodes(bodyId).at(0);
        EXPECT_TRUE(node.shown && !node.material->blended) << bodyId;
    }

    // Builds three spaces that hold their air in different ways, and an opening. The bodies all
    // have the same red style, so a blended material for one of them must not be shared with those
    // that keep their look.
    void ConvertWith(AECElementVisibilityState spaces, AECElementVisibilityState openings)
    {
        auto const body = [&](char const* id) { return design.AddBox(id).WithStyle("red").Id(); };
        // Made by hand and not with Add, so that the body of this space lies in a part that the
        // space is an instance of.
        design.AddInstance("store", design.AddPart("store/part", {body("store air")})).AsIfc("IfcSpace");
        AddProject({Add("IfcSpace", "empty", {body("empty air")}), "store",
                    Add("IfcSpace", "furnished",
                        {body("furnished air"), Add("IfcFurniture", "desk", {body("desk top")})}),
                    Add("IfcOpeningElement", "opening", {body("hole")})});

        QMX::EditableAECElementVisibilitySettings settings;
        settings.SetSpacesVisibility(spaces);
        settings.SetOpeningElementsVisibility(openings);
        options.SetAECElementVisibilitySettings(&settings);
        Convert();
    }
};

TEST_P(IfcVisibility, OfSpacesSparesWhatStandsInThem)
{
    ConvertWith(GetParam(), AECElementVisibilityState::Shown);
    // The setting has to reach a body directly in the space, one inside a part, and one that has
    // furniture beside it.
    for (char const* const id : {"empty air", "store air", "furnished air"})
        ExpectBodyFollowsTheSetting(id);
    // The desk is a child of the furnished space but an element of its own, so it stays shown and
    // opaque even when the air around it is hidden.
    ExpectBodyIsUntouched("desk top");
    ExpectBodyIsUntouched("hole");
}

TEST_P(IfcVisibility, OfOpeningsIsSetByItself)
{
    // The reverse of the test above: spaces stay at Shown while the openings vary, which would
    // expose a mix-up of the two settings.
    ConvertWith(AECElementVisibilityState::Shown, GetParam());
    ExpectBodyFollowsTheSetting("hole");
    ExpectBodyIsUntouched("empty air");
}

INSTANTIATE_TEST_SUITE_P(States, IfcVisibility,
                         testing::Values(AECElementVisibilityState::Hidden,
                                         AECElementVisibilityState::Transparent,
                                         AECElementVisibilityState::Shown));

TEST_F(IfcTree, AnElementThatLooksAlikeThroughoutIsOneEntity)
{
    int count = 0;
    // Numbers the helper objects, whose names do not matter. Where two calls stand in one argument
    // list their order is unspecified, but the ids need only differ.
    auto const newId = [&] { return "object " + std::to_string(++count); };
    auto const box = [&](char const* style) { return design.AddBox(newId()).WithStyle(style).Id(); };
    // Answers the curve itself and not its id, so that a case can still add a style. Without one,
    // the curve has just its material to be told apart by.
    auto const curve = [&](char const* material) -> source::Curve& {
        return design.AddCurve(newId()).Line({0, 0, 0}, {1, 0, 0}).WithMaterial(material);
    };
    auto const part = [&](QMX::IdSet bodies) {
        return design.AddInstance(newId(), design.AddPart(newId(), std::move(bodies))).Id();
    };
    // Differs from the helper above only in the definition, an assembly instead of a part. The
    // cases show that this changes the outcome.
    auto const assembly = [&](QMX::IdSet bodies) {
        return design.AddInstance(newId(), design.AddAssembly(newId(), std::move(bodies))).Id();
    };
    // One layer counts as a plain material, whereas two layers or two pieces split the element
    // even if it has a single red body.
    design.AddMaterial("one layer").AsLayerSet({.layers = {{}}});
    design.AddMaterial("two layers").AsLayerSet({.layers = {{}, {}}});
    design.AddMaterial("two pieces").AsPieceSet({.materialIds = {"oak", "ash"}});

    struct Case {
        QMX::UTF8String id;
        bool isOneEntity;
    };
    // Bodies directly in the element and in its parts must look alike: red beside a part with blue
    // splits it, red beside an assembly with blue does not. Yet an assembly holding both red and
    // blue does. Order counts too: a styled curve followed by one without a style splits the
    // element, the reverse does not. A missing body, a set or an element within splits it whatever
    // the colours. A space may mix styles but not hold an instance, and a site is split even with
    // one box, unlike a bridge.
    std::vector<Case> const cases{
        {Add("IfcWall", "one style", {box("red"), box("red"), part({box("red")})}), true},
        {Add("IfcWall", "two styles", {box("red"), box("blue")}), false},
        {Add("IfcWall", "another in a part", {box("red"), part({box("blue")})}), false},
        {Add("IfcWall", "another in an assembly", {box("red"), assembly({box("blue")})}), true},
        {Add("IfcWall", "two in an assembly", {assembly({box("red"), box("blue")})}), false},
        {Add("IfcWall", "one material", {curve("oak"), curve("oak")}), true},
        {Add("IfcWall", "two materials", {curve("oak"), curve("ash")}), false},
        {Add("IfcWall", "a style, then none", {curve("oak").WithStyle("red"), curve("oak")}), false},
        {Add("IfcWall", "none, then a style", {curve("oak"), curve("oak").WithStyle("red")}), true},
        {Add("IfcWall", "a missing body", {box("red"), "missing"}), false},
        {Add("IfcWall", "a set", {design.AddSet("set", {box("red")})}), false},
        {Add("IfcWall", "an element within", {Add("IfcPlate", "plate", {box("red")})}), false},
        {Add("IfcWall", "solid", {box("red")}).WithMaterial("one layer"), true},
        {Add("IfcWall", "layered", {box("red")}).WithMaterial("two layers"), false},
        {Add("IfcWall", "pieced", {box("red")}).WithMaterial("two pieces"), false},
        {Add("IfcSpace", "a space of two styles", {box("red"), box("blue")}), true},
        {Add("IfcSpace", "a space with an instance", {part({box("red")})}), false},
        {Add("IfcSite", "a site", {box("red")}), false},
        {Add("IfcBridge", "a facility", {box("red")}), true},
    };
    QMX::IdSet ids;
    // The ids in the table are written by hand and differ from each other, so the check for
    // duplicates can be left out.
    for (Case const& c : cases)
        ids.AddWithoutUniquenessCheck(c.id);
    AddProject(ids);
    Convert();

    for (Case const& c : cases)
        EXPECT_EQ(IsOneEntity(c.id.Str()), c.isOneEntity) << c.id;
    // Both boxes, the instance of the part and the box inside it all use the wall's entity.
    EXPECT_EQ(Package().Outline(NodeOf("one style")), "=, =, =(=)");
    // The colour is stored with the wall itself, once for its three boxes, and by its numbers
    // because it has no label.
    EXPECT_THAT(Db().Values(EntityOf("one style"), "Appearance"), ElementsAre("255, 0, 0"));
}

TEST_F(IfcTree, AnElementThatContainsItselfFailsTheConversion)
{
    // The instance "again" refers to wall/assembly, the definition of the wall that holds it, so
    // following it without a check would never end.
    AddProject(
        {Add("IfcWall", "wall", {design.AddBox("body"), design.AddInstance("again", "wall/assembly")})});
    Convert("failed");

    EXPECT_THAT(FileErrors(), ElementsAre(QMX::FileErrorCodeEnum::Corrupt));
    // The failure does not discard the scene: the body met on the way is there, and once, so the
    // wall was not walked a second time.
    EXPECT_EQ(ReadScene().GeometryNodes().size(), 1u);
}

TEST_F(IfcTree, ABodyIsNamedByItsTypeAndMaterialAndStoredUnderItsChangeKey)
{
    // The outer box is named after the label of its material. The inner one has a style but no
    // material, and is called mesh.
    design.AddMaterial("brick").Named("Brick").WithStyle("red");
    AddProject({Add("IfcWall", "wall",
                    {design.AddBox("outer").WithMaterial("brick").WithChangeKey("key"),
                     design.AddBox("inner").WithStyle("blue").WithChangeKey("key")})});
    Convert();

    EXPECT_EQ(Package().Outline(NodeOf("wall")),
              "IfcShapeRepresentation::Brick, IfcShapeRepresentation::mesh");
    // Both boxes have the same change key. The first takes it as the name of its geometry, and the
    // second falls back to its id, so that the names stay distinct.
    EXPECT_EQ(NodeOf("wall").children.at(0)->geometry->name, "key");
    EXPECT_EQ(NodeOf("wall").children.at(1)->geometry->name, "inner");
}

TEST_F(IfcTree, TheAxesOfAGridAreHiddenEntitiesOfTheirOwn)
{
    auto const axis = [&](char const* tag) {
        return design.AddCurve(tag).Named(tag).Line({0, 0, 0}, {1, 0, 0}).Id();
    };
    // The same mark makes the contents of a storey share its entity in an earlier test. In a grid
    // the set of axes and each axis keep their own, and the set has the minus of a hidden node.
    AddProject({Add("IfcGrid", "grid", {design.AddSet("axes", {axis("A"), axis("B")}).Named("Axes")})
                    .WithExtension(support::kSharedEntityMark)});
    Convert();

    EXPECT_EQ(OutlineOfProject(), "IfcGrid::grid(-Axes(A, B))");
}

TEST_F(IfcTree, AnAlignmentShowsItsRepresentationsAndLendsItsBoxToItsSegments)
{
    auto const line = [&](char const* id, QMX::Position const& end) {
        return design.AddCurve(id).Line({0, 0, 0}, end).Id();
    };
    // The plan is lifted by 4, which gives the box of the alignment its height, as the lines
    // themselves lie at height 0.
    design.AddInstance("raised", design.AddPart("plan", {line("west", {-2, 0, 0}), line("north", {0, 3, 0})}))
        .Moved({0, 0, 4});
    design.AddConfiguration("axis", ConfigTypeEnum::Axis, {line("east", {9, 0, 0})}).Named("Axis|Curve3D");
    // East belongs to both representations, but its geometry is expected once.
    design.AddConfiguration("footprint", ConfigTypeEnum::FootPrint, {"east", "raised"})
        .Named("FootPrint|Curve2D");
    // The type says Axis but the name says FootPrint, and such a configuration is left out. Its
    // line to (99, 99, 99) would otherwise show up among the geometries and enlarge the box.
    design.AddConfiguration("mismatch", ConfigTypeEnum::Axis, {line("far", {99, 99, 99})})
        .Named("FootPrint|Curve2D");
    // The segment's own box must not appear. The segment gets a geometry under its own id instead,
    // made from the box of the alignment.
    Add("IfcAlignmentHorizontal", "horizontal",
        {Add("IfcAlignmentSegment", "segment", {design.AddBox("never walked")})});
    design.AddAssembly("course", {"horizontal"})
        .WithConfiguration("axis")
        .WithConfiguration("footprint")
        .WithConfiguration("mismatch");
    design.AddInstance("road", "course").AsIfc("IfcAlignment").Moved({100, 0, 0});
    AddProject({"road"});
    Convert();

    std::vector<std::string> geometries;
    for (support::SceneNode const* node : ReadScene().GeometryNodes())
        geometries.push_back(node->geometry->name);
    EXPECT_THAT(geometries, ElementsAre("segment", "east", "west", "north"));
    // In x the lines reach from -2 to 9, in y from 0 to 3, in z from 0 to 4. Moved by 100 in x,
    // this gives the corners (98, 0, 0) and (109, 3, 4).
    EXPECT_TRUE(Near(ReadScene().GeometryNodes("segment").at(0)->Points(),
                     std::vector<Vec3>{{98, 0, 0}, {109, 3, 4}}));
    EXPECT_THAT(FlagsOf(EntityOf("segment")), ElementsAre(4));
}

TEST_F(IfcTree, ASegmentTakesTheBoxOfTheNearestAlignmentOrElseTheModels)
{
    Add("IfcAlignmentVertical", "vertical",
        {design.AddCurve("short").Line({0, 0, 0}, {1, 1, 1}), Add("IfcAlignmentSegment", "inner")});
    AddProject(
        {Add("IfcSlab", "slab", {design.AddBox("body", {-5, -5, -5}, {5, 5, 5})}),
         Add("IfcAlignmentSegment", "loose"),
         Add("IfcAlignment", "road", {design.AddCurve("long").Line({0, 0, 0}, {50, 50, 50}), "vertical"})});
    Convert();

    // The segment stands in "vertical", which itself stands in "road". The nearer one counts, so
    // the box ends at 1 and not at 50.
    EXPECT_TRUE(
        Near(ReadScene().GeometryNodes("inner").at(0)->Points(), std::vector<Vec3>{{0, 0, 0}, {1, 1, 1}}));
    // No alignment surrounds this segment. Its box is that of the slab alone: the road's line to
    // 50, which is listed after the segment, does not extend it.
    EXPECT_TRUE(
        Near(ReadScene().GeometryNodes("loose").at(0)->Points(), std::vector<Vec3>{{-5, -5, -5}, {5, 5, 5}}));
}

TEST_F(IfcTree, GroupsStandInOneFolderForEachTypeAndListTheirMembers)
{
    design.AddGroup("supply", {"duct", "missing"})
        .AsIfc("IfcSystem")
        .Named("Supply")
        .WithProperty(properties.SetOf("Duty", {{"Flow", 40}}));
    design.AddGroup("wet").AsIfc("IfcZone").Named("Wet");
    design.AddGroup("extract").AsIfc("IfcSystem").Named("Extract");
    // A group without an IFC type gets no folder, so Selection is absent from the end of the
    // outline.
    design.AddGroup("selection", {"duct"}).Named("Selection");
    source::File& file =
        AddProject({Add("IfcDuctSegment", "duct", {design.AddBox("body", {0, 0, 0}, {2, 4, 6})})});
    // Wet comes between the two systems, yet Extract must join Supply in the folder that already
    // exists.
    file.WithGroup("supply").WithGroup("wet").WithGroup("selection").WithGroup("extract");
    Convert();

    EXPECT_THAT(Package().Outline(), testing::EndsWith("IfcSystem(Supply(=), Extract(=)), IfcZone(Wet(=))"));
    // Even a group without members gets a point, here at the centre of the only box: half of (2,
    // 4, 6).
    EXPECT_TRUE(Near(Node("Wet").children.at(0)->Points(), std::vector<Vec3>{{1, 2, 3}}));
    EXPECT_THAT(FlagsOf(Entity("IfcSystem")), ElementsAre(3));
    EXPECT_THAT(FlagsOf(Entity("Supply")), ElementsAre(4));
    // The single row shows that the missing member is passed over without an entry.
    EXPECT_THAT(RowsOf("supply", "Group Objects"), ElementsAre(testing::StartsWith("Group Objects/duct=")));
    EXPECT_THAT(RowsOf("supply", "Duty"), ElementsAre("Duty/Flow=40"));

    // Without properties the groups keep their folders and order, but lose the point below them
    // and the rows that list their members.
    design.Universe().offersProperties = false;
    Convert();
    EXPECT_THAT(Package().Outline(), testing::EndsWith("IfcSystem(Supply, Extract), IfcZone(Wet)"));
    EXPECT_THAT(Db().Rows(Entity("Supply"), "duct"), IsEmpty());
}

} // namespace
