/*
 * Writes values of each kind as properties and checks the stored type, flags, context and content
 * of the rows. Most values become one row whose type follows from the value. Ranges, colour sets
 * and angles are first reduced to one text or number. The last two are recognised by the set
 * around the members, so those tests look for a row named after the set.
 */
#include "TableFixture.h"

namespace QMX {
namespace {

using source::AnyValue;
using support::PropertyRow;
using support::StoredValue;
using PropertyValues = TableFixture;

// The type numbers as they are stored in a row.
constexpr int kBoolean = 1, kInteger = 2, kDouble = 3, kText = 20, kDateTime = 22;

MeasureWithUnit InUnit(AnyValue const& value, UTF8String unit)
{
    return {value, std::move(unit)};
}

// A null limit means that this side is open.
ValueBounded Bounded(AnyValue const& lower, AnyValue const& upper, AnyValue const& current = nullptr)
{
    return {lower, upper, current};
}

TEST_F(PropertyValues, TheKindOfAValueDecidesItsRow)
{
    // Gives the text used for a unit inside a range. A unit not listed here, such as unknown
    // below, is left out of that text.
    design.Parameters().units = {{"mm-1", {"mm"}}};
    struct Case {
        AnyValue value;
        int type;
        StoredValue stored;
        std::string context;
        // A range is stored with 0 even when its property is hidden; the other values get 1.
        int flagsWhenHidden = 1;
    };
    // Empty enum members are dropped and the rest joined, which gives a; b. Binary data keeps its
    // zero byte. The unit becomes the context of a number or a text, but binary data and a measure
    // inside a unit lose it. A range with one limit is shown as >= or <=, an empty text counts as
    // no limit, and a current value follows in brackets.
    std::vector<Case> const cases{
        {-7, kInteger, -7},
        {2.5, kDouble, 2.5},
        {true, kBoolean, "TRUE"},
        {false, kBoolean, "FALSE"},
        {ValueWString(u"Tür"), kText, "Tür"},
        {ValueLong(5), kText, "5"},
        {ValueNull(), kText, ""},
        {ValueTime(Time(2024, 3, 5)), kDateTime, "2024-03-05 00:00:00"},
        {ValueEnum({"", "a", "", "b"}), kText, "a; b"},
        {ValueBinary({'a', 0, 'b'}), kText, StoredValue::Blob{{'a', 0, 'b'}}},
        {ValueBinary(std::vector<std::uint8_t>()), kText, StoredValue::Blob{}},
        {InUnit(3.5, "m-1"), kDouble, 3.5, "m-1"},
        {InUnit(ValueId("nobody"), "m-1"), kText, "nobody", "m-1"},
        {InUnit(ValueBinary({'x'}), "m-1"), kText, StoredValue::Blob{"x"}},
        {InUnit(Measure(AnyValue(4)), "m-1"), kInteger, 4},
        {Measure(AnyValue("")), kText, ""},
        {Bounded(InUnit(1, "mm-1"), InUnit(2, "unknown")), kText, "[ 1 mm - 2 ]", "", 0},
        {InUnit(Bounded(1, nullptr), "m-1"), kText, ">= 1", "", 0},
        {Bounded("", 5), kText, "<= 5", "", 0},
        {Bounded(nullptr, nullptr, 3), kText, "[ unset - unset ] (3)", "", 0},
    };
    IdSet ids;
    std::vector<PropertyRow> expected;
    for (Case const& c : cases) {
        // All the properties share the name P, so the rows can be told apart by their order alone.
        ids.AddWithoutUniquenessCheck(properties.Single("P", c.value, {.visible = false}));
        expected.push_back({.name = "P",
                            .type = c.type,
                            .flags = c.flagsWhenHidden,
                            .context = c.context,
                            .value = c.stored});
    }
    pdb::Id const entity = Write(ids);
    EXPECT_THAT(Written().Rows(entity), testing::ElementsAreArray(expected));
}

TEST_F(PropertyValues, ValuesThatSayNothingGetNoRow)
{
    // These are members of a set. A property on its own does get a row for an empty text, as the
    // cases above show.
    pdb::Id const entity = Write({properties.SetOf("S", {{"null", nullptr},
                                                         {"text", ""},
                                                         {"enum", ValueEnum({""})},
                                                         {"measure", Measure(nullptr)},
                                                         {"reference", ValueId("nobody")}})});
    EXPECT_EQ(TextRows(entity), Texts());
}

TEST_F(PropertyValues, AReferenceIsShownByNameExceptInIfc)
{
    design.AddPart("part").Named("Bolt");
    RegisterAll();
    // The name of a registered object comes first, so Shadowed is not used; the style is not
    // registered and is found here.
    styleNames = {{"part", "Shadowed"}, {"style", "Steel"}};
    // C has the same id as A but is marked as a property, so no object's name is looked up for it.
    UTF8String const set = properties.SetOf(
        "S", {{"A", ValueId("part")}, {"B", ValueId("style")}, {"C", ValueId("part", IdTypeEnum::Property)}});
    pdb::Id const plain = Write({set});
    pdb::Id const ifc = Write({set}, true);

    EXPECT_EQ(TextRows(plain), (Texts{"S|A|Bolt", "S|B|Steel", "S|C|part"}));
    EXPECT_EQ(TextRows(ifc), (Texts{"S|A|part", "S|B|style", "S|C|part"}));
}

TEST_F(PropertyValues, AColourSetBecomesOneTextOfItsUsableMembers)
{
    PropertyDetails const colour{.sourceType = "IfcColourRgb"};
    // Members are scaled by 255 and rounded: 0.5 gives 127.5 and then 128. A text counts by its
    // leading number, so 0.2 gives 51. Nothing is clamped at 255, as 2 gives 510, but Red, nan and
    // the huge 1e30 are left out. With no usable member, as in None, there is no row.
    pdb::Id const entity = Write({
        properties.SetOf("Whole", {{"R", 1.0}, {"G", 0.5}, {"B", 0}}, colour),
        properties.SetOf("Gaps", {{"Name", "Red"}, {"R", " 0.2 or so"}, {"G", 1e30}, {"N", "nan"}, {"B", 2}},
                         colour),
        properties.SetOf("None", {{"Name", "Red"}}, colour),
    });
    EXPECT_EQ(TextRows(entity), (Texts{"|Whole|255, 128, 0", "|Gaps|51, 510"}));
}

TEST_F(PropertyValues, TheMembersOfALatitudeAddUpToOneAngle)
{
    auto const angle = [](int number, std::string const& unit) {
        return InUnit(number, "zantrell.unit.unit:" + unit);
    };
    // The sum in degrees is 52 + 30/60 + 36/3600 + 3.6/3600 = 52.511, as 3,600,000 microarcseconds
    // are 3.6 arcseconds. Members with an unknown unit, a unit without a version or no unit add
    // nothing.
    UTF8String const latitude = properties.SetOf("RefLatitude", {{"d", angle(52, "degrees-1.0.1")},
                                                                 {"m", angle(30, "arcminutes-1.0.0")},
                                                                 {"s", angle(36, "arcseconds-1.0.0")},
                                                                 {"u", angle(3'600'000, "microarcseconds-1")},
                                                                 {"unknown", angle(9, "gradians-1")},
                                                                 {"unversioned", angle(9, "degrees")},
                                                                 {"plain", 9}});
    pdb::Id const entity = Write({properties.Set("Site", {latitude, properties.Set("REFLONGITUDE", {})})});

    PropertyRow const row = Written().Row(entity, "Site/RefLatitude");
    EXPECT_NEAR(row.value.Number(), 52.511, 1e-12);
    EXPECT_EQ(row.type, kDouble);
    EXPECT_EQ(row.context, "zantrell.unit.unit:degrees-1.0.1");
    // The set is recognised whatever the case of its name, and without members it still gets a
    // row, with the angle 0.
    EXPECT_EQ(Written().Value(entity, "Site/REFLONGITUDE"), 0);
}

} // namespace
} // namespace QMX
