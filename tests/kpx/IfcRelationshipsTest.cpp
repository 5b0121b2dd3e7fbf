/*
 * Builds small IFC models, relates their objects and checks which rows the relations leave on the
 * entities at both ends. Relate() stores a relation as a property of the relating object;
 * AddProject() then hangs the listed objects into the tree and Convert() writes the database.
 * RowsOf() gives an entity's rows as "category/name=value" and keeps those that begin with the
 * given prefix, so a prefix starting with "/" selects rows without a category. An object that was
 * added but not passed to the tree can still be named in a relation, and several tests depend on
 * that difference.
 */
#include "BuildingFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IfcRelationships : public support::BuildingFixture {
protected:
    /// The relating object carries the relation.
    template <class Object>
    void Relate(Object& relating, std::string_view name, QMX::IdSet const& related, bool visible = true)
    {
        // The visibility travels with the relation: rows from a hidden one carry flag 1 in the
        // database, rows from a visible one 0.
        relating.WithProperty(properties.Relation(name, relating, related, {}, {.visible = visible}));
    }

    // A port's name is its id unless Named() replaces it. Tests that expect no name row therefore
    // have to set an empty name.
    source::Instance& AddPort(std::string const& id) { return Add("IfcDistributionPort", id); }
};

TEST_F(IfcRelationships, ElementsNameTheirContainerTheirWholeAndTheirHost)
{
    // The opening comes before the wall that it voids, and the storey after what it contains.
    Relate(Add("IfcOpeningElement", "opening"), "IfcRelFillsElement", {Add("IfcDoor", "door")});
    // This opening voids no wall, so the chain from the window to a host breaks off here.
    Relate(Add("IfcOpeningElement", "loose"), "IfcRelFillsElement", {Add("IfcWindow", "window")});
    Relate(Add("IfcWall", "wall").Named("North"), "IfcRelVoidsElement", {"opening"});
    // The empty name shows that the GUID row is written without a name row beside it.
    Relate(Add("IfcStair", "stair", {Add("IfcStairFlight", "flight")}).Named(""), "IfcRelAggregates",
           {"flight"}, /*visible=*/false);
    // The relation names the wall, an object outside the tree and an id that does not exist; the
    // last two must not disturb the conversion.
    Relate(Add("IfcBuildingStorey", "storey", {"opening", "loose", "door", "window", "wall", "stair"})
               .Named("Ground"),
           "IfcRelContainedInSpatialStructure", {"wall", Add("IfcWall", "not in the tree"), "missing"});
    AddProject({"storey"});
    Convert();

    EXPECT_THAT(RowsOf("wall", "IFC"), ElementsAre("IFC Attributes/IfcSpatialContainer GUID=storey",
                                                   "IFC Attributes/IfcSpatialContainer=Ground"));
    // The door is related to the opening, and the opening to the wall. The host is found over both
    // steps, and the opening itself is not mentioned.
    EXPECT_THAT(RowsOf("door", "IFC"), ElementsAre("IFC Attributes/IfcContainedInHostGUID=wall",
                                                   "IFC Attributes/IfcContainedInHost=North"));
    EXPECT_THAT(RowsOf("flight", "IFC"), ElementsAre("IFC Attributes/IfcDecomposesGUID=stair"));
    EXPECT_THAT(RowsOf("window", "IFC"), IsEmpty());
    // Containment and voiding are told on the contained objects, so they must not show up a second
    // time as a plain list on the wall.
    EXPECT_THAT(RowsOf("wall", "IfcRel"), IsEmpty());
    EXPECT_EQ(Db().Row(EntityOf("flight"), "IfcDecomposesGUID").flags, 1);
    EXPECT_EQ(Db().Row(EntityOf("door"), "IfcContainedInHost").flags, 0);
}

TEST_F(IfcRelationships, OnlyASystemIsNamedOnItsMembers)
{
    // IfcDistributionSystem is a kind of IfcSystem, and the row uses the general name for it.
    Relate(design.AddGroup("system").AsIfc("IfcDistributionSystem").Named("Supply"), "IfcRelAssignsToGroup",
           {"duct"});
    // This group is a system as well, but it is assigned by factor, and that relation does not put
    // its name on the duct.
    Relate(design.AddGroup("shared").AsIfc("IfcSystem").Named("Shared"), "IfcRelAssignsToGroupByFactor",
           {"duct"});
    // Uses the same relation as the first group, so the missing "Stock" comes down to the type of
    // the group.
    Relate(design.AddGroup("inventory").AsIfc("IfcInventory").Named("Stock"), "IfcRelAssignsToGroup",
           {"duct"});
    // The duct is related to itself here, which must not give it a related id of its own.
    Relate(Add("IfcDuctSegment", "duct"), "IfcRelAssignsToProduct", {"duct"});
    AddProject({"duct"}).WithGroup("system").WithGroup("shared").WithGroup("inventory");
    Convert();

    EXPECT_THAT(RowsOf("duct", "IFC"), ElementsAre("IFC Attributes/IfcSystem=Supply"));
    EXPECT_THAT(RowsOf("duct", "/Related Id"), IsEmpty());
}

TEST_F(IfcRelationships, OtherRelationsListTheirObjectsUnderACategoryEach)
{
    source::Instance& wall = Add("IfcWall", "wall");
    // The covering outside the tree is listed first on purpose: it uses up number 1 without
    // getting a row, and "tiles" keeps number 2.
    Relate(wall, "IfcRelCoversBldgElements",
           {Add("IfcCovering", "not in the tree"), Add("IfcCovering", "tiles")}, /*visible=*/false);
    Relate(wall, "IfcRelCoversBldgElements", {"tiles"});
    Relate(wall, "IfcRelNests", {Add("IfcFastener", "tie")});
    AddProject({"wall", "tiles", "tie"});
    Convert();

    // A second relation of the same type gets a category of its own with " 1" appended, and its
    // numbering starts again at 1.
    EXPECT_THAT(RowsOf("wall", "IfcRel"),
                ElementsAre("IfcRelCoversBldgElements/Related Id 2=tiles",
                            "IfcRelCoversBldgElements 1/Related Id 1=tiles", "IfcRelNests/Related Id 1=tie"));
    // Two relations reach the tiles, but their own id is recorded once. That row is visible
    // although the first of the relations was hidden.
    EXPECT_THAT(RowsOf("tiles", "/Related Id"), ElementsAre("/Related Id=tiles"));
    EXPECT_EQ(Db().Row(EntityOf("wall"), "Related Id 2").flags, 1);
    EXPECT_EQ(Db().Row(EntityOf("tiles"), "Related Id").flags, 0);
}

TEST_F(IfcRelationships, ConnectedPortsShowEachOther)
{
    // The two ports carry different kinds of sets, an ordinary one here and one named
    // "IfcPort_Attributes" on the other, because the two are copied in different ways.
    source::Instance& outlet =
        AddPort("out").Named("Outlet").WithProperty(properties.SetOf("Flow", {{"Direction", "SOURCE"}}));
    AddPort("in").Named("").WithProperty(properties.SetOf("IfcPort_Attributes", {{"Kind", "DUCT"}}));
    Relate(outlet, "IfcRelConnectsPorts", {"in"});
    AddProject({"out", "in"});
    Convert();

    // The port that carries the relation is "ConnectedTo" and the other "ConnectedFrom". The inlet
    // has an empty name, so the outlet gets no name row for it under the IFC attributes.
    EXPECT_THAT(RowsOf("out", "IFC Attributes/IfcPort"),
                ElementsAre("IFC Attributes/IfcPort ConnectedTo IfcGUID=in"));
    EXPECT_THAT(RowsOf("in", "IFC Attributes/IfcPort"),
                ElementsAre("IFC Attributes/IfcPort ConnectedFrom IfcGUID=out",
                            "IFC Attributes/IfcPort ConnectedFrom Name=Outlet"));
    // The properties of the inlet are copied to the outlet. The attributes set goes straight into
    // the copy's category, and the empty name is kept here, unlike above.
    EXPECT_THAT(RowsOf("out", "Connencted"), ElementsAre("Connencted To/Kind=DUCT", "Connencted To/Name=",
                                                         "Connencted To/IfcPort ConnectedFrom IfcGUID=out",
                                                         "Connencted To/IfcPort ConnectedFrom Name=Outlet"));
    // In the other direction the ordinary set "Flow" gets a category with its name appended and an
    // entry in the list of sets.
    EXPECT_THAT(RowsOf("in", "Connencted"),
                ElementsAre("Connencted From - Flow/Direction=SOURCE",
                            "Connencted From/IfcPropertySetList=\"Flow\"", "Connencted From/Name=Outlet",
                            "Connencted From/IfcPort ConnectedTo IfcGUID=in"));
}

TEST_F(IfcRelationships, ThePortsOfAnElementAreNumberedAcrossItsRelations)
{
    // A relation inside a set is recorded again whenever the set is copied to a port.
    source::Instance& tee = Add("IfcDuctFitting", "tee")
                                .Named("Tee")
                                .WithProperty(properties.Set(
                                    "Links", {properties.Relation("IfcRelAssignsToProduct", "tee", {"a"})}));
    Relate(tee, "IfcRelNests", {AddPort("a").Named("A"), AddPort("b").Named("")});
    // Here the port is the relating object and the element the related one, the reverse of the
    // nesting above. The port still counts as the third of the tee.
    Relate(AddPort("c").Named("C"), "IfcRelConnectsPortToElement", {"tee"});
    AddProject({"tee", "a", "b", "c"});
    Convert();

    // The first port has no number and the others count on from 2 across both relations. Port "b"
    // has no name and loses its name row, but the name of "c" still gets number 3, so number and
    // port stay together.
    EXPECT_THAT(RowsOf("tee", "IFC Attributes/IfcElement"),
                ElementsAre("IFC Attributes/IfcElement HasPorts IfcGUID=a",
                            "IFC Attributes/IfcElement HasPorts Name=A",
                            "IFC Attributes/IfcElement HasPorts IfcGUID 2=b",
                            "IFC Attributes/IfcElement HasPorts IfcGUID 3=c",
                            "IFC Attributes/IfcElement HasPorts Name 3=C"));
    // The slash in the prefix keeps "Port 3/" out of this list.
    EXPECT_THAT(RowsOf("tee", "Port/"), ElementsAre("Port/IfcElement ContainedIn IfcGUID=tee",
                                                    "Port/IfcElement ContainedIn Name=Tee", "Port/Name=A"));
    EXPECT_THAT(RowsOf("tee", "Port 3/"),
                ElementsAre("Port 3/IfcElement ContainedIn IfcGUID=tee",
                            "Port 3/IfcElement ContainedIn Name=Tee", "Port 3/Name=C"));
    EXPECT_THAT(RowsOf("b", "IFC"), ElementsAre("IFC Attributes/IfcElement ContainedIn IfcGUID=tee",
                                                "IFC Attributes/IfcElement ContainedIn Name=Tee"));
    // The tee as copied to "b" lists the ports up to "b" itself; "c" belongs to the later relation
    // and is missing.
    EXPECT_THAT(RowsOf("b", "Contained In"),
                ElementsAre("Contained In/IfcElement HasPorts IfcGUID=a",
                            "Contained In/IfcElement HasPorts Name=A",
                            "Contained In/IfcElement HasPorts IfcGUID 2=b",
                            "Contained In/IfcPropertySetList=\"Links\"", "Contained In/Name=Tee"));
    // The copy on "c" starts counting afresh, so its port has no number here although it is the
    // third on the tee.
    EXPECT_THAT(
        RowsOf("c", "Contained In/IfcElement"),
        ElementsAre("Contained In/IfcElement HasPorts IfcGUID=c", "Contained In/IfcElement HasPorts Name=C"));
}

TEST_F(IfcRelationships, ThePortsOfATypeShowOnItsElement)
{
    // The ports belong to the type alone and are not passed to the tree, so the fan can get their
    // names only through its type.
    Relate(design.AddGroup("type").AsIfcType("IfcFanType"), "IfcRelNests", {AddPort("a"), AddPort("b")});
    AddProject({Add("IfcFan", "fan", {}, {.typeObjectId = "type"})});
    Convert();

    // The number stands before the suffix that marks a row as coming from the type.
    EXPECT_THAT(RowsOf("fan", "Port"), ElementsAre("Port (IFC Type)/Name=a", "Port 2 (IFC Type)/Name=b"));
}

} // namespace
