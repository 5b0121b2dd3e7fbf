/*
 * Builds properties in a design, has the fixture's translator write them for an entity, and
 * compares the rows read back as category, name and value. Sets, complexes, tables and relations
 * refer to their members by id, so the translator has to look each one up and skip ids that lead
 * nowhere. Relations are collected in the fixture's lists beside the rows, and lostRows tells
 * whether nesting was cut. Objects must be registered with RegisterAll before relations, groups or
 * type objects can find them.
 */
#include "TableFixture.h"
#include "toolkit/DomainData.h"
#include "toolkit/PropertyNames.h"

namespace QMX {
namespace {

using source::MakeValueIds;
using Translator = TableFixture;

// The comparison ignores case, and a parent's name also matches further inside: a.b.Pset.c.d under
// pset leaves c.d. A parent such as IfcWall_attributes matches its class without the suffix. A
// base class must match whole, so IfcRooted stays. With an empty parent nothing is stripped, not
// even IfcRoot, and a name without a separator stays as it is.
TEST(PropertyNames, AClassPrefixGoesWhenItRepeatsTheParentOrIsABaseClass)
{
    struct Case {
        char const *name, *parent, *expected;
    };
    for (Case const& c : {Case{"PSET.Width", "Pset", "Width"},
                          {"a.b.Pset.c.d", "pset", "c.d"},
                          {"IfcRoot.Name", "S", "Name"},
                          {"IfcWall.Tag", "IfcWall_attributes", "Tag"},
                          {"IfcRooted.Name", "S", "IfcRooted.Name"},
                          {"IfcRoot.Name", "", "IfcRoot.Name"},
                          {"Pset", "Pset", "Pset"},
                          {"Tür.", "Tür", ""}})
        EXPECT_EQ(PropertyNames::StripClassPrefix(c.name, c.parent, "."), c.expected) << c.name;
}

TEST_F(Translator, AttributeSetsGetTheirOwnCategoriesOnlyInIfc)
{
    // The source type chooses between the two IFC categories, and without one the set's name does,
    // as for IfcDoorStyle. Other sets use their label before their name.
    IdSet const sets{properties.SetOf("Wall_Attributes", {{"IfcRoot.A", "a"}}, {.sourceType = "IfcWall"}),
                     properties.SetOf("Wall_attributes", {{"B", "b"}}, {.sourceType = "IfcWallType"}),
                     properties.SetOf("IfcDoorStyle_attributes", {{"C", "c"}}),
                     properties.SetOf("Name", {{"D", "d"}}, {.label = u"Label"}), "dangling"};
    pdb::Id const ifc = Write(sets, true);
    pdb::Id const plain = Write(sets);

    EXPECT_EQ(TextRows(ifc), (Texts{"IFC Attributes|A|a", "IFC Type Attributes|B|b",
                                    "IFC Type Attributes|C|c", "Label|D|d"}));
    EXPECT_EQ(TextRows(plain), (Texts{"Wall_Attributes|A|a", "Wall_attributes|B|b",
                                      "IfcDoorStyle_attributes|C|c", "Label|D|d"}));
}

TEST_F(Translator, ASetInASetIsReferredToAndGoesUnderItsId)
{
    // The name is looked up by type id, so it replaces Inner in the reference row.
    design.Parameters().setNames = {{"inner.type", u"Renamed"}};
    properties.Add(PropertySet("in", u"Inner", MakeValueIds({"dangling", properties.Single("Inner.A", "a")})),
                   {.typeId = "inner.type"});
    properties.Add(PropertyComplex("cx", u"Complex", MakeValueIds({properties.Single("B", "b")}), u"Use"),
                   {.visible = false});
    // The set Empty has no member that can be found and so gets no reference row either.
    UTF8String const outer = properties.Set("Outer", {"in", "cx", properties.Set("Empty", {"dangling"})});
    pdb::Id const entity = NewEntity();
    // The given category takes the place of Outer for the references. The members go under the id
    // of their own set, with the same suffix; the usage name of the complex goes there without it.
    translator.WriteProperty(entity, translator.ResolveProperties({outer})[0],
                             {.category = "Given", .categorySuffix = "X"});

    EXPECT_EQ(TextRows(entity), (Texts{"Given (X)|Renamed|Ref_ID: in", "in (X)|A|a", "cx|Usage Name |Use",
                                       "Given (X)|Complex|Ref_ID: cx", "cx (X)|B|b"}));
    // The complex is hidden, and its flag carries over to the usage row.
    EXPECT_EQ(Written().Row(entity, "Usage Name ").flags, 1);
}

TEST_F(Translator, TheParameterUtilityNamesAndGroupsProperties)
{
    // A single property is looked up by its type id, so Depth, which has none, keeps its name. A
    // table column is looked up by its own name and becomes Tiefe.
    design.Parameters().parameterNames = {{"t.width", u"Size.Width"}, {"Depth", u"Tiefe"}};
    design.Parameters().groupNames = {{"t.width", u"Size"}};
    UTF8String const width = properties.Single("w", "1", {.typeId = "t.width"});
    // On its own the width goes to the category Size, which strips that prefix from its name;
    // inside Own the full Size.Width stays. A table is written column by column, and its null cell
    // gives no row.
    pdb::Id const entity = Write({width, properties.Set("Own", {width}), properties.Single("Depth", "2"),
                                  properties.Table("T", {"Depth", "H"}, {{"d1", "h1"}, {"d2", nullptr}})});

    EXPECT_EQ(TextRows(entity),
              (Texts{"Size|Width|1", "Own|Size.Width|1", "|Depth|2", "T|Tiefe|d1", "T|Tiefe|d2", "T|H|h1"}));
}

TEST_F(Translator, AValueThatIsAPropertyIsWrittenUnderItsOwnName)
{
    // The inner name keeps its S. although the category is S as well.
    PropertySingle const inner("inner", u"S.Inner", source::AnyValue("v"));
    EXPECT_EQ(TextRows(Write({properties.SetOf("S", {{"Outer", inner}})})), Texts{"S|S.Inner|v"});
}

TEST_F(Translator, APropertyThatContainsItselfIsWrittenOnce)
{
    // Shared by all three containers and written under each, so what stops the repetition is being
    // inside a property already, not having written it before.
    UTF8String const leaf = properties.Single("A", "a");
    properties.Add(PropertySet("set", u"Set", MakeValueIds({"set", "other", leaf})));
    properties.Add(PropertySet("other", u"Other", MakeValueIds({"set"})));
    properties.Add(PropertyComplex("cx", u"Complex", MakeValueIds({"cx", leaf}), u"Use"));
    properties.Add(PropertyRelationWithAttributes(
        "rel", u"Rel", ValueId("o"), MakeValueIds({"o"}, IdTypeEnum::Object), MakeValueIds({"rel", leaf})));
    design.AddPart("o");
    RegisterAll();

    EXPECT_EQ(TextRows(Write({"set", "cx", "rel"})),
              (Texts{"Set|Other|Ref_ID: other", "Set|A|a", "cx|Usage Name |Use", "|Complex|Ref_ID: cx",
                     "cx|A|a", "Rel|A|a"}));
    // The relation is recorded once although it lists itself among its attributes. Stopping at a
    // repetition does not count as a loss.
    EXPECT_EQ(relations.size(), 1);
    EXPECT_FALSE(lostRows);
}

TEST_F(Translator, EndlessNestingIsCutAndTheNextPropertyIsWritten)
{
    // Built from the innermost set outwards. Bottom lies far below the limit and is not written,
    // which is the loss that lostRows reports.
    UTF8String set = properties.Single("Bottom", "b");
    for (int level = 0; level < 50'000; ++level)
        set = properties.Set("Level", {set});
    Texts const rows = TextRows(Write({set, properties.SetOf("Next", {{"A", "a"}})}));

    // One reference for each set entered but the outermost, and then the next property.
    EXPECT_EQ(rows.size(), Nesting::kMaxDepth);
    EXPECT_EQ(rows.back(), "Next|A|a");
    EXPECT_TRUE(lostRows);
}

TEST_F(Translator, TheDeepestLevelLosesNothingEvenWhenItContainsItself)
{
    UTF8String set =
        properties.Add(PropertySet("last", u"Last", MakeValueIds({"last", properties.Single("A", "a")})));
    // Starts at 1 because the set last is itself a level, so the nesting reaches the limit
    // exactly. At that depth the reference back to last must be seen as a repetition and not as
    // one level too many.
    for (std::size_t level = 1; level < Nesting::kMaxDepth; ++level)
        set = properties.Set("Level", {set});

    EXPECT_EQ(TextRows(Write({set})).back(), "last|A|a");
    EXPECT_FALSE(lostRows);
}

TEST_F(Translator, RelationsAreRecordedBetweenRegisteredObjects)
{
    for (char const* id : {"wall", "slab", "opening"})
        design.AddPart(id);
    RegisterAll();
    UTF8String const note = properties.Single("Note", "n");
    // Unregistered ids such as gone drop out of the related objects, and with none left no
    // relation is recorded, though the attributes are still written. An unregistered relating
    // object suppresses both. A relating id that means a property is recorded as empty.
    pdb::Id const entity = Write({
        properties.Set("Links", {properties.Relation("IfcRelVoidsElement", "wall", {"gone", "opening"},
                                                     {note}, {.visible = false})}),
        properties.Relation("IfcRelVoidsElement", "slab", {"opening"}),
        properties.Relation("NoneRelated", "wall", {"gone"}, {note}),
        properties.Relation("NoneRelating", "gone", {"wall"}, {note}),
        properties.Add(PropertyRelation("r", u"FromProperty", ValueId("x", IdTypeEnum::Property),
                                        MakeValueIds({"wall"}, IdTypeEnum::Object))),
    });

    using Ids = std::vector<UTF8String>;
    EXPECT_THAT(relations,
                testing::ElementsAre(
                    testing::FieldsAre(u"Links IfcRelVoidsElement", entity, "wall", Ids{"opening"}, false),
                    testing::FieldsAre(u"IfcRelVoidsElement", entity, "slab", Ids{"opening"}, true),
                    testing::FieldsAre(u"FromProperty", entity, "", Ids{"wall"}, true)));
    // Both wall and slab claim the opening, and the first relation keeps it.
    EXPECT_EQ(voids, (VoidsRelations{{"opening", "wall"}}));
    EXPECT_EQ(TextRows(entity), (Texts{"Links IfcRelVoidsElement|Note|n", "NoneRelated|Note|n"}));
}

TEST_F(Translator, AnObjectGetsThePropertiesOfItsGroups)
{
    design.AddGroup("zone").WithProperty(properties.SetOf("Zone_attributes", {{"A", "a"}}));
    design.AddPart("part").WithProperty(properties.Single("B", "b"));
    RegisterAll();
    // Only zone is a group: the unknown id and the part are passed over, and so are the part's
    // properties. An id without an entry, such as other below, writes nothing.
    groups["room"] = {"gone", "part", "zone"};
    pdb::Id const entity = NewEntity();
    translator.WriteGroupProperties("room", entity);
    translator.WriteGroupProperties("other", entity);

    EXPECT_EQ(TextRows(entity), Texts{"Zone_attributes|A|a"});
}

// In IFC the attribute set of the type goes to its own category, other sets get the suffix (IFC
// TYPE) and a Type Name row, and a list names the sets that are not attributes. The table has the
// suffix but neither a Type Name nor a place in the list. Outside IFC the suffix is the type's
// class instead. The type's own name follows its attributes in both.
TEST_F(Translator, AnObjectGetsThePropertiesOfItsType)
{
    design.AddGroup("type")
        .Named("Brick")
        .AsIfcType("IfcWallType")
        .WithProperties({properties.SetOf("IfcWallType_attributes", {{"Tag", "t"}}),
                         properties.SetOf("Pset", {{"A", "a"}}),
                         properties.Table("Attributes", {"B"}, {{"b"}})});
    IObject const& wall = design.AddIfcObject("wall", "IfcWall", {}, {.typeObjectId = "type"});
    RegisterAll();
    pdb::Id const ifc = NewEntity();
    pdb::Id const plain = NewEntity();
    translator.WriteTypeObjectProperties(ifc, ExporterUtil::AECDataOf<IAECObjectData>(&wall), true);
    translator.WriteTypeObjectProperties(plain, ExporterUtil::AECDataOf<IAECObjectData>(&wall), false);

    EXPECT_EQ(TextRows(ifc),
              (Texts{"IFC Type Attributes|Tag|t", "IFC Type Attributes|Name|Brick", "Pset (IFC TYPE)|A|a",
                     "Pset (IFC TYPE)|Type Name|IfcWallType", "Attributes (IFC TYPE)|B|b",
                     R"(IFC Type Attributes|Type IfcPropertySetList|"Pset")"}));
    EXPECT_EQ(TextRows(plain), (Texts{"IfcWallType_attributes (IfcWallType)|Tag|t",
                                      "IfcWallType_attributes (IfcWallType)|Name|Brick",
                                      "Pset (IfcWallType)|A|a", "Attributes (IfcWallType)|B|b"}));
}

TEST_F(Translator, TheListOfSetsNeedsACategory)
{
    IdSet ids{properties.Set("A", {}), properties.Set("", {}), properties.Single("Single", 1),
              properties.Set("B", {})};
    pdb::Id const entity = NewEntity();
    // Without a given category and without an attribute set there is nowhere to put the list, so
    // nothing is written.
    translator.WritePropertySetList(entity, "", "Nowhere", translator.ResolveProperties(ids));
    // Supplies the category IFC Attributes for the next call but is not listed itself. Unnamed
    // sets and single properties are left out as well.
    ids.AddWithoutUniquenessCheck(properties.Set("IfcWall_attributes", {}));
    translator.WritePropertySetList(entity, "", "List", translator.ResolveProperties(ids));
    translator.WritePropertySetList(entity, "Port", "List", translator.ResolveProperties(ids));

    EXPECT_EQ(TextRows(entity), (Texts{R"(IFC Attributes|List|"A";"B")", R"(Port|List|"A";"B")"}));
}

TEST_F(Translator, NeedsNeitherATableNorAUniverseNorMaps)
{
    design.AddPart("o");
    RegisterAll();
    PropertyList const list = translator.ResolveProperties(
        {properties.SetOf("S", {{"A", 1}}), properties.Relation("IfcRelVoidsElement", "o", {"o"}),
         properties.Single("B", "b")});
    pdb::Id const entity = NewEntity();
    // The first translator has no table and the second no universe, and neither has maps for
    // relations. The one text row expected is the plain property that the second writes.
    PropertyTranslator(nullptr, {registry, styleNames, &design.Universe()}).WriteProperties(entity, list);
    PropertyTranslator(table, {registry, styleNames}).WriteProperties(entity, list);

    EXPECT_EQ(TextRows(entity), Texts{"|B|b"});
}

} // namespace
} // namespace QMX
