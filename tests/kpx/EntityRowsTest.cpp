/*
 * Builds small designs in memory, converts them and compares the names, parent links and property
 * rows in the result with literal expectations. The fixture tests fill the inherited design, call
 * Convert() and query Package(), Db() or ReadScene() afterwards, because there is nothing to read
 * before the conversion. Two plain tests call the text and naming helpers directly, with no
 * conversion. Most lists are compared with ElementsAre, so the order of the rows is checked along
 * with their content.
 */
#include "SceneFixture.h"

#include "kpx/properties/DefaultNames.h"
#include "kpx/properties/FileProperties.h"

namespace {

using namespace QMX;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using EntityRows = support::SceneFixture;

// std::tm counts months from 0 and years from 1900, so Date(2025, 1, 2) gives tm_mon 0 and tm_year
// 125, at midnight because the other members are zero. Nothing is normalised, which lets a test
// pass on 30 February as it stands.
std::tm Date(int year, int month, int day)
{
    return {.tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
}

TEST_F(EntityRows, OnlyFilesAndComponentsLoseTheFolderAndExtensionOfTheirName)
{
    design.AddColor("red", {255, 0, 0});
    design.AddPart("block", {design.AddBox("box")}).Named("parts\\block.prt").WithStyle("red");
    design.AddAssembly("machine", {design.AddInstance("one", "block").Named("1/2 inch.left")}).Named("v1.2");
    design.AddRootFile("file", {"machine", design.AddPart("nameless", {"box"})}).Named("/designs/plant.asm");
    Convert();

    // Dots and slashes survive in the names of assemblies and instances: cutting them like file
    // names would leave "v1" and "2 inch".
    EXPECT_EQ(Package().Outline(),
              "v1.2(1/2 inch.left(mesh_name_undefined)), part_name_undefined(mesh_name_undefined)");
    EXPECT_EQ(Db().Value(Entity("plant"), "Name"), "plant");
    EXPECT_THAT(Db().Parents(Entity("plant")), IsEmpty());
    // "parts\\block.prt" became "block", so a backslash separates folders as well as a slash does.
    EXPECT_EQ(Db().Value(Entity("1/2 inch.left"), "Component Name"), "block");
    EXPECT_EQ(Db().Rows(Entity("1/2 inch.left"), "Component Appearance").size(), 1U);
    // The nameless part hangs directly under the file, without an instance, and gets no component
    // name row.
    EXPECT_THAT(Db().Rows(Entity("part_name_undefined"), "Component Name"), IsEmpty());
}

TEST_F(EntityRows, ANodeWithTheIdOfItsParentIsNotLinkedToItself)
{
    // File and box share one entity here, so an unguarded link from child to parent would make the
    // entity its own parent.
    design.AddRootFile("same", {design.AddBox("same")});
    Convert();
    EXPECT_THAT(Db().Parents(ReadScene().Root().dbId), IsEmpty());
}

TEST_F(EntityRows, FilePropertiesKeepTheirTypesAndLeaveOutWhatIsEmptyOrInvalid)
{
    // Five of these entries must leave no row: the empty organization, the unknown time unit, the
    // empty text, the date of 30 February and the entry without a value.
    design.AddRootFile("file", {design.AddBox("box")})
        .Named("File")
        .WithFileProperties({.title = u"Press",
                             .author = u"Zoë",
                             .organization = u"",
                             .creationDate = Time(2024, 3, 5, 14, 30),
                             .massUnit = UnitTypeEnum::Kilogram,
                             .timeUnit = UnitTypeEnum::Unknown,
                             .custom = {{u"Empty", UTF16String()},
                                        {u"Never", Date(2023, 2, 30)},
                                        {u"Other", std::monostate()},
                                        {u"Count", -1},
                                        {u"Ratio", 2.5},
                                        {u"Done", true},
                                        {u"Due", Date(2025, 1, 2)}}});
    Convert();

    using Row = std::tuple<std::string, int, support::StoredValue>;
    std::vector<Row> rows;
    // Rows of other categories on the same entity are skipped, so that the comparison below covers
    // the file properties alone.
    for (support::PropertyRow const& row : Db().Rows(Entity("File"))) {
        if (row.category == "File Properties")
            rows.emplace_back(row.name, row.type, row.value);
    }
    // The custom properties follow the fixed ones in the order they were given, not by name: Ratio
    // stands before Done. The creation date has a space before its time, a custom date a "T", and
    // true is stored as 1.
    EXPECT_THAT(rows, ElementsAre(Row{"Author", 20, "Zoë"}, Row{"Title", 20, "Press"},
                                  Row{"Creation Date", 22, "2024-03-05 14:30:00"},
                                  Row{"Mass Unit", 20, "kilogram"}, Row{"Count", 2, -1}, Row{"Ratio", 3, 2.5},
                                  Row{"Done", 1, 1}, Row{"Due", 22, "2025-01-02T00:00:00"}));
}

TEST(CustomPropertyTexts, AreOrderedByNameAndKeepTheFirstOfAName)
{
    // E comes first and A twice, so that both the sorting and the choice between duplicates show
    // in the result.
    auto const properties = source::MakeFileProperties({.custom = {{u"E", Date(2025, 1, 2)},
                                                                   {u"A", UTF16String(u"text")},
                                                                   {u"A", 1},
                                                                   {u"B", -7},
                                                                   {u"C", 0.5},
                                                                   {u"D", false},
                                                                   {u"F", std::monostate()}}});
    // The text wins over the later 1 for A, and F is left out for want of a value. Numbers with a
    // fraction get six decimals, and the date has a space here where the database row has a "T".
    EXPECT_THAT(CustomPropertyTexts(*properties),
                ElementsAre(Pair(u"A", u"text"), Pair(u"B", u"-7"), Pair(u"C", u"0.500000"),
                            Pair(u"D", u"False"), Pair(u"E", u"2025-01-02 00:00:00")));
}

TEST(DefaultObjectNames, ComeFromTheBuildingTypeTheNameOrTheKind)
{
    source::Design design;
    IObject const* const wall = &design.AddIfcObject("wall", "IfcWall");
    IObject const* const mesh = &design.AddBox("box");

    // Type and name are joined by "::", and an empty name drops the separator too. An object
    // without a building type falls back to its name and then to its kind; a material or a null
    // pointer ends with an empty text.
    EXPECT_EQ(GetDefaultObjectName(wall, u"North"), u"IfcWall::North");
    EXPECT_EQ(GetDefaultObjectName(wall, u""), u"IfcWall");
    EXPECT_EQ(GetDefaultObjectName(mesh, u"Lid"), u"Lid");
    EXPECT_EQ(GetDefaultObjectName(mesh, u""), u"mesh");
    EXPECT_EQ(GetDefaultObjectName(&design.AddMaterial("steel"), u""), u"");
    EXPECT_EQ(GetDefaultObjectName(nullptr, u""), u"");
}

} // namespace
