// What the entities of an IFC model say about their authors, their types and their materials.
#include "BuildingFixture.h"

#include "extension_data/Materials.h"
#include "host/Actors.h"

namespace {

using namespace QMX::MaterialSetUsageExtensionData;
using testing::ElementsAre;
using testing::IsEmpty;

// Converts a project with one site whose authorship data differs from test to test.
class OwnerHistory : public support::BuildingFixture {
protected:
    // Takes the history by value and moves it into the shared pointer, so a test can hand over a
    // temporary.
    void ConvertWith(QMX::OwnerHistoryData history)
    {
        AddProject({Add("IfcSite", "site")},
                   {.ownerHistory = std::make_shared<QMX::OwnerHistoryData>(std::move(history))});
        Convert();
    }
};

TEST_F(OwnerHistory, NamesThoseWhoMadeAndChangedTheProject)
{
    // Mixes members that are unset, empty and filled, since these lead to different rows. The
    // owning organization has an identification but no name, and the owning person has an empty
    // given name beside a family name.
    ConvertWith(
        {.creationDate = QMX::Time(2024, 3, 5, 9, 30),
         .owningApplication =
             QMX::ApplicationData{u"app", u"The App", u"", QMX::OrganizationData{.name = u"Maker"}},
         .owningOrganization = QMX::OrganizationData{.identification = u"X1", .description = u"Nameless"},
         .owningPerson = QMX::PersonData{.givenName = u"",
                                         .familyName = u"Mason",
                                         .middleNames = {u"B", u"C"},
                                         .suffixTitles = {u"Jr"}},
         .lastModifyingOrganization = QMX::OrganizationData{.name = u"Maker"},
         .lastModifyingPerson = QMX::PersonData{.identification = u"ada", .givenName = u"Ada"},
         .state = static_cast<QMX::OwnerHistoryStateEnum>(5),
         .changeAction = QMX::ChangeActionEnum::NotDefined});

    // The nameless organization gets no row here, though it has a category of its own below. The
    // second person is called "ada", not "Ada", because the identification is preferred to the
    // name. The state cast from 5 leaves no row, while NotDefined is a regular value and is
    // written.
    EXPECT_THAT(
        RowsOf("project", "OwnerHistory"),
        ElementsAre("OwnerHistory/Creation Date=2024-03-05 09:30:00", "OwnerHistory/Owning Application=app",
                    "OwnerHistory/Owning Person=Mason", "OwnerHistory/Last Modifying Organization=Maker",
                    "OwnerHistory/Last Modifying Person=ada", "OwnerHistory/Change Action=NOTDEFINED"));
    // The application is labelled with its identifier rather than its full name. Its empty version
    // is left out.
    EXPECT_THAT(RowsOf("project", "Application"),
                ElementsAre("Application: app/Identifier=app", "Application: app/Full Name=The App",
                            "Application: app/Developer=Maker"));
    // "Maker" appears twice, as the developer and as the last modifying organization; equal
    // organizations are not merged. The one without a name leaves its category label blank after
    // the colon.
    EXPECT_THAT(RowsOf("project", "Organization"),
                ElementsAre("Organization: Maker/Name=Maker", "Organization: /Identification=X1",
                            "Organization: /Description=Nameless", "Organization: Maker/Name=Maker"));
    // The given name was set, if only to an empty text, and gets a row; members that were not set
    // get none. Middle names and titles are numbered from 1 one by one.
    EXPECT_THAT(RowsOf("project", "Person: Mason"),
                ElementsAre("Person: Mason/Given Name=", "Person: Mason/Family Name=Mason",
                            "Person: Mason/Middle Name 1=B", "Person: Mason/Middle Name 2=C",
                            "Person: Mason/Suffix Title 1=Jr"));
}

TEST_F(OwnerHistory, GivesEachAddressAndRoleACategory)
{
    auto const postal = std::make_shared<QMX::PostalAddressData>();
    postal->purpose = QMX::AddressPurposeEnum::DistributionPoint;
    // The first line is empty to show that it is not dropped when the lines are joined: the text
    // then begins with ", ".
    postal->addressLines = {u"", u"The Mill", u"Weir Lane"};
    postal->town = u"Åby";
    auto const telecom = std::make_shared<QMX::TelecomAddressData>();
    telecom->description = u"Desk";
    telecom->electronicMailAddresses = {u"ada@example.org"};
    // The null address and the role with type -1 sit in the middle so that they leave a gap. They
    // get no category, yet they use up number 2, and the entries behind them stay number 3.
    ConvertWith({.owningPerson = QMX::PersonData{.givenName = u"Ada",
                                                 .familyName = u"Mason",
                                                 .addresses = {postal, nullptr, telecom},
                                                 .roles = {{.userDefinedRole = u"Muse"},
                                                           {.type = static_cast<QMX::RoleTypeEnum>(-1)},
                                                           {.type = QMX::RoleTypeEnum::Supplier}}}});

    // The space at the end of the prefix leaves out the person's own category, which continues
    // with "/", and selects the addresses and roles. A role with just a text of its own is
    // reported as user defined.
    EXPECT_THAT(RowsOf("project", "Person: Ada Mason "),
                ElementsAre("Person: Ada Mason Address 1/Purpose=Distribution Point",
                            "Person: Ada Mason Address 1/Address Lines=, The Mill, Weir Lane",
                            "Person: Ada Mason Address 1/Town=Åby",
                            "Person: Ada Mason Address 3/Description=Desk",
                            "Person: Ada Mason Address 3/Email Addresses=ada@example.org",
                            "Person: Ada Mason Role 1/Role Type=User Defined",
                            "Person: Ada Mason Role 1/User Defined Role=Muse",
                            "Person: Ada Mason Role 3/Role Type=Supplier"));
}

// Provides two plain materials whose names differ from their ids in the capital letter, so that an
// expectation shows which of the two was written.
class MaterialSets : public support::BuildingFixture {
protected:
    MaterialSets()
    {
        design.AddMaterial("brick").Named("Brick");
        design.AddMaterial("steel").Named("Steel");
    }
};

TEST_F(MaterialSets, ASingleLayerIsDescribedOnTheElement)
{
    // The single layer has an empty description, which must not lead to a row, and a thickness in
    // a unit of its own.
    source::MaterialLayerFacts const layer{.name = u"Leaf",
                                           .materialId = "brick",
                                           .thickness = 120,
                                           .unit = QMX::UnitTypeEnum::Millimeter,
                                           .description = u"",
                                           .offsetDirection = QMX::Vector{0, 1, 0},
                                           .startOffset = 1.5,
                                           .ventilated = true,
                                           .priority = 7,
                                           .category = u"LoadBearing"};
    design.AddMaterial("solid")
        .AsLayerSet({.name = u"Solid", .layers = {layer}, .totalThickness = 0.12})
        .Described("One leaf");
    // The wall carries two usages. Only the one for the layer set is described; the profile set
    // usage leaves no row.
    AddProject({Add("IfcWall", "wall")
                    .WithMaterial("solid")
                    .With(MaterialLayerSetUsage{"solid", LayerSetDirectionEnum::Axis2,
                                                DirectionSenseEnum::Negative, 0.06, 2.5})
                    .With(MaterialProfileSetUsage{"ignored"})});
    Convert();

    // The rows run from the outside inwards: how the wall uses the set, the set itself, then its
    // layer. The direction is written with six decimals, the plain numbers without padding.
    EXPECT_THAT(
        RowsOf("wall", "Material"),
        ElementsAre(
            "MaterialLayerSetUsage/ForLayerSet=solid", "MaterialLayerSetUsage/LayerSetDirection=AXIS2",
            "MaterialLayerSetUsage/DirectionSense=NEGATIVE",
            "MaterialLayerSetUsage/OffsetFromReferenceLine=0.06", "MaterialLayerSetUsage/ReferenceExtent=2.5",
            "MaterialLayerSet/Id=solid", "MaterialLayerSet/Name=Solid",
            "MaterialLayerSet/Description=One leaf", "MaterialLayerSet/TotalThickness=0.12",
            "MaterialLayer/Name=Leaf", "MaterialLayer/LayerThickness=120", "MaterialLayer/IsVentilated=1",
            "MaterialLayer/Category=LoadBearing", "MaterialLayer/Priority=7", "MaterialLayer/StartOffset=1.5",
            "MaterialLayer/OffsetDirection=0.000000, 1.000000, 0.000000"));
    // What counts as the wall's material is the material of the layer, "Brick", not the set called
    // "Solid".
    EXPECT_THAT(RowsOf("wall", "/Material"), ElementsAre("/Material=Brick"));
    // The unit is kept beside the value and does not convert it: 120 stays 120.
    EXPECT_EQ(Db().Row(EntityOf("wall"), "LayerThickness").context, "millimeter");
    EXPECT_EQ(Db().Row(EntityOf("wall"), "IsVentilated").type, 1);
}

TEST_F(MaterialSets, SeveralLayersAreDescribedOnTheirBodies)
{
    source::MaterialLayerFacts const outer{.name = u"Outer", .materialId = "brick", .thickness = 0.1};
    // Four layers, of which two lead to a material: the second names an id that does not exist and
    // the third names none.
    design.AddMaterial("cavity").AsLayerSet(
        {.layers = {outer, {.materialId = "missing"}, {}, {.materialId = "steel"}}});
    // The body gets the outer layer as a material of its own, and so the layer can be described
    // there.
    design.AddBox("leaf").WithMaterial(design.AddMaterial("outer").AsLayer(outer));
    AddProject({Add("IfcWall", "wall", {"leaf"}).WithMaterial("cavity")});
    Convert();

    // With more than one layer the wall shows just the id of the set. It has neither a name nor a
    // total thickness, and no rows stand in for them.
    EXPECT_THAT(RowsOf("wall", "Material"), ElementsAre("MaterialLayerSet/Id=cavity"));
    // The row is called "Materials" as soon as there are two, and the layers that lead to no
    // material are passed over without a gap in the list.
    EXPECT_THAT(RowsOf("wall", "/Material"), ElementsAre("/Materials=Brick, Steel"));
    EXPECT_THAT(RowsOf("leaf", "Material"),
                ElementsAre("MaterialLayer/Name=Outer", "MaterialLayer/LayerThickness=0.1"));
}

TEST_F(MaterialSets, AProfileSetHasItsCardinalPointWhenThatIsKnown)
{
    design.AddMaterial("profiles")
        .AsProfileSet({u"I 200", {"steel"}, u"Rolled"})
        .WithProperty(properties.SetOf("Grade", {{"Yield", 355}}));
    design.AddMaterial("pieces").AsPieceSet({.materialIds = {"steel"}});
    // Casting a plain number makes it possible to test codes on both sides of the known range.
    auto const usageAt = [](int code) {
        return MaterialProfileSetUsage{"profiles", static_cast<CardinalPointEnum>(code)};
    };
    // The beam gets a profile set, a piece set and a plain material at once. The first two both
    // lead to steel.
    design.AddInstance("beam", design.AddPart("part"))
        .AsIfc("IfcBeam")
        .WithMaterial("profiles")
        .WithMaterial("pieces")
        .WithMaterial("brick")
        .With(usageAt(19));
    // 0 and 20 lie just outside the codes that have a text, 19 just inside.
    AddProject({"beam", Add("IfcBeam", "below").With(usageAt(0)), Add("IfcBeam", "above").With(usageAt(20))});
    Convert();

    // The profile set is described in full, while the piece set adds no rows of its own.
    EXPECT_THAT(RowsOf("beam", "Material"),
                ElementsAre("MaterialProfileSetUsage/ForProfileSet=profiles",
                            "MaterialProfileSetUsage/CardinalPoint=Top in line with shear centre",
                            "MaterialProfileSet/Id=profiles", "MaterialProfileSet/Name=I 200",
                            "MaterialProfileSet/Description=Rolled"));
    // Steel is reached through the profiles and through the pieces but is named once, in the place
    // where it was first found.
    EXPECT_THAT(RowsOf("beam", "/Material"), ElementsAre("/Materials=Steel, Brick"));
    // The property set belongs to the profile set material, and the element takes it over under
    // the set's own name.
    EXPECT_THAT(RowsOf("beam", "Grade"), ElementsAre("Grade/Yield=355"));
    // An unknown code drops the cardinal point alone. The row that names the profile set stays.
    for (char const* const id : {"below", "above"})
        EXPECT_THAT(RowsOf(id, "Material"), ElementsAre("MaterialProfileSetUsage/ForProfileSet=profiles"));
}

TEST_F(MaterialSets, ATypeLendsItsPropertiesAndWhereNeededItsMaterials)
{
    // The type has both a material and a property set, because the two are passed on by different
    // rules.
    design.AddGroup("type")
        .AsIfcType("IfcWallType")
        .WithMaterial("brick")
        .WithProperty(properties.SetOf("Common", {{"Rating", "F90"}}));
    AddProject({Add("IfcWall", "plain", {}, {.typeObjectId = "type"}),
                Add("IfcWall", "own", {}, {.typeObjectId = "type"}).WithMaterial("steel")});
    Convert();

    // The type's brick fills in where an element has no material. It is not added to the steel of
    // an element that has one.
    EXPECT_THAT(RowsOf("plain", "/Material"), ElementsAre("/Material=Brick"));
    EXPECT_THAT(RowsOf("own", "/Material"), ElementsAre("/Material=Steel"));
    // The type's properties reach the element with the material of its own as well. The suffix
    // keeps them apart from a set "Common" on the element itself, and a row with the type's name
    // is added.
    EXPECT_THAT(RowsOf("own", "Common"),
                ElementsAre("Common (IFC TYPE)/Rating=F90", "Common (IFC TYPE)/Type Name=IfcWallType"));
}

using IfcProperties = support::BuildingFixture;

TEST_F(IfcProperties, AttributesAndTheListOfSetsShareOneCategory)
{
    // A set named after the element's type with "_attributes" behind it is treated differently
    // from the ordinary set "Common".
    Add("IfcWall", "wall")
        .WithProperties({properties.SetOf("IfcWall_attributes", {{"Tag", "W1"}}),
                         properties.SetOf("Common", {{"Load", 2}})});
    // The group contains the wall but is not placed under the project, and its set must not end up
    // on the wall.
    design.AddGroup("selection", {"wall"}).WithProperty(properties.SetOf("Lent", {{"To", "others"}}));
    design.AddAssembly("project", {"wall"})
        .AsIfc("IfcProject")
        .WithProperty(properties.SetOf("IfcProject_attributes", {{"Phase", "Design"}}));
    design.AddRootFile("file", {"project"});
    Convert();

    // The attributes are written into the shared category directly and are not listed as a set;
    // "Common" is listed, in quotes.
    EXPECT_THAT(RowsOf("wall", "IFC"),
                ElementsAre("IFC Attributes/Tag=W1", "IFC Attributes/IfcPropertySetList=\"Common\""));
    // With no set besides its attributes, the project gets no list row at all, not an empty one.
    EXPECT_THAT(RowsOf("project", "IFC"), ElementsAre("IFC Attributes/Phase=Design"));
    EXPECT_THAT(RowsOf("wall", "Lent"), IsEmpty());
}

} // namespace
