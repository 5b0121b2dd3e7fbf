/*
 * Checks that PropertyDatabase refuses a second property under a known id, and that Clone keeps
 * the concrete class of a value for As to find.
 */
#include "host/PropertyDatabase.h"

#include <gtest/gtest.h>

namespace QMX {
namespace {

std::unique_ptr<IProperty> Numbered(int id, int value)
{
    return std::make_unique<PropertySingle>(std::to_string(id), u"Number", std::make_shared<ValueInt>(value));
}

TEST(PropertyDatabase, KeepsTheFirstPropertyOfEachIdWhileItGrows)
{
    constexpr int kCount = 1000;
    PropertyDatabase database;
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(database.FindProperty(std::to_string(i)), nullptr);
        EXPECT_TRUE(database.AddProperty(Numbered(i, i)));
        // Id i / 2 is already present here (for i = 0 it is the one just added), so the call must
        // fail. Had it replaced the first property, the -1 would surface in the last loop.
        EXPECT_FALSE(database.AddProperty(Numbered(i / 2, -1)));
    }
    for (int i = 0; i < kCount; ++i)
        EXPECT_EQ(As<PropertySingle>(database.FindProperty(std::to_string(i)))->Value()->ToString(),
                  std::to_string(i));
}

TEST(Values, ACloneIsOfItsOwnClassAndOfItsBases)
{
    // The source is a temporary that dies with this statement, so the clone has to stand on its
    // own.
    std::unique_ptr<IValue> const complex = PropertyComplex("id", u"Name", std::nullopt, u"Usage").Clone();
    std::unique_ptr<IValue> const measure =
        MeasureWithUnit(std::make_shared<ValueDouble>(2.5), "metres").Clone();

    EXPECT_EQ(As<PropertyComplex>(complex.get())->UsageName(), u"Usage");
    EXPECT_TRUE(As<PropertySet>(complex.get()) && As<IProperty>(complex.get()));
    EXPECT_FALSE(As<PropertyRelation>(complex.get()));
    EXPECT_EQ(As<Measure>(measure.get())->ToString(), "2.5");
    EXPECT_FALSE(As<IProperty>(measure.get()));
}

} // namespace
} // namespace QMX
