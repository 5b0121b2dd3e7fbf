/*
 * Tests the building blocks under the package writer: transforms, bounding boxes, text conversion,
 * the JSON writer and its output file. The geometric tests compare against coordinates worked out
 * by hand. The writer tests check the text held in memory first, then the streaming path, in which
 * JsonWriter passes its text on to an OutputFile and the result is read back from disk.
 */
#include "TestPackage.h"

#include "package/io/JsonWriter.h"
#include "package/io/OutputFile.h"
#include "support/IllFormedUtf8.h"

namespace zantrell::nimbrel::package {
namespace {

// Each group of three is the image of one axis: x goes to y, and y goes to -x.
constexpr std::array<float, 9> kQuarterTurn{0, 1, 0, -1, 0, 0, 0, 0, 1};

TEST(AffineTransform, AProductAppliesItsFirstFactorFirst)
{
    auto const turn = MakeTransform(kQuarterTurn, {10, 0, 0});
    auto const stretch = MakeTransform({2, 0, 0, 0, 3, 0, 0, 0, 1});
    auto const apply = [](IAffineTransform const* first, IAffineTransform const* second) {
        return IAffineTransform::mult(first, second, 0)->transformPoint({1, 0, 0});
    };
    // Turning (1, 0, 0) gives (10, 1, 0), which stretches to (20, 3, 0). The other way round, (2,
    // 0, 0) turns to (10, 2, 0).
    EXPECT_EQ(apply(turn.get(), stretch.get()), (Point3<double>{20, 3, 0}));
    EXPECT_EQ(apply(stretch.get(), turn.get()), (Point3<double>{10, 2, 0}));
    // A null factor counts as the identity.
    EXPECT_EQ(apply(nullptr, stretch.get()), (Point3<double>{2, 0, 0}));
}

TEST(BoundingBox, AnEmptyBoxAddsNothingAndStaysEmpty)
{
    auto const turn = MakeTransform(kQuarterTurn, {10, 0, 0});
    BoundingBox<float> box = BoundingBox<float>().getTransformedBox(*turn);
    EXPECT_TRUE(box.isEmpty());
    EXPECT_EQ(box.getMax(), Point3<float>());

    // The corners are given in reverse and must be sorted first. The turn maps (x, y, z) to (10 -
    // y, x, z), so y from 3 to 4 becomes x from 6 to 7.
    box.merge(BoundingBox<float>({2, 4, 6}, {1, 3, 5}).getTransformedBox(*turn));
    box.merge({});
    // A point with a NaN is ignored as a whole; its zeros would otherwise pull the minimum down.
    box.extendBy({kNaN, 0, 0});
    EXPECT_EQ(box.getMin(), (Point3<float>{6, 1, 5}));
    EXPECT_EQ(box.getMax(), (Point3<float>{7, 2, 6}));
}

TEST(UTF8String, WideTextIsConverted)
{
    EXPECT_EQ(UTF8String(u"ä😀").str(), "ä😀");
    EXPECT_EQ(UTF8String(std::u16string{0xD800, u'a'}).str(), "\uFFFDa");
}

TEST(JsonWriter, AnyTextAndNumberGiveWellFormedJson)
{
    JsonWriter writer;
    // The length is explicit because the text contains a zero byte. The lone \xC3 is replaced
    // without taking the "(" after it along.
    writer.BeginObject().Member("a\"\\", std::string("\n\0ä\xC3(\xFF", 7));
    // JSON has no NaN or infinity, so both are written as null.
    writer.Member("n", std::array<double, 4>{0.1, -1e300, kNaN, kInfinity}).EndObject();
    EXPECT_EQ(writer.Text(), R"({"a\"\\":"\u000a\u0000ä�(�","n":[0.1,-1e+300,null,null]})");
}

TEST(JsonWriter, PutsOneReplacementForEachSequenceThatIsNotUtf8)
{
    for (support::Utf8Case const& c : support::kUtf8Cases) {
        JsonWriter writer;
        writer.Value(c.given);
        EXPECT_EQ(writer.Text(), "\"" + std::string(c.written) + "\"") << c.given;
    }
}

TEST(JsonWriter, ALongTextGoesToItsFileWhileItIsWritten)
{
    constexpr int kItems = 200'000;
    support::TempFolder const folder;
    OutputFile file(folder / "long.json");
    JsonWriter writer(file);
    writer.BeginArray();
    std::size_t mostHeld = 0;
    for (int i = 0; i < kItems; ++i) {
        writer.BeginObject().Member("item", i).EndObject();
        // Text() returns what the writer still holds, so its peak shows whether finished text
        // really leaves memory.
        mostHeld = std::max(mostHeld, writer.Text().size());
    }
    // Flush hands the rest to the file and must come before Close, or the end of the array would
    // be missing.
    writer.EndArray().Flush();
    ASSERT_TRUE(file.Close());

    std::string const text = support::ReadFile(folder / "long.json");
    json const written = json::parse(text);
    ASSERT_THAT(written, SizeIs(kItems));
    EXPECT_EQ(written.back()["item"], kItems - 1);
    EXPECT_LT(mostHeld * 4, text.size());
}

TEST(OutputFile, AFileMovedFromIsNotGoodAndTheMovedFileWritesOn)
{
    support::TempFolder const folder;
    OutputFile first(folder / "moved");
    first.Write("a");
    OutputFile second(std::move(first));
    second.Write("b");
    // After the move the first object no longer owns the file, so its Close fails without
    // disturbing the second.
    EXPECT_FALSE(first.Good());
    EXPECT_FALSE(first.Close());
    EXPECT_TRUE(second.Close());
    EXPECT_EQ(support::ReadFile(folder / "moved"), "ab");
}

} // namespace
} // namespace zantrell::nimbrel::package
