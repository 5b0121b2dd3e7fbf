/*
 * Checks a value that holds null, a number, a text, a blob or nothing set: its conversion to text
 * and integer, the ownership of its bytes, the replacement of one content by another, and its
 * order. A value may borrow a text or blob from the caller or own a copy, and the tests mix both
 * states.
 */
#include "sdb/Value.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using sdb::Value;
using sdb::ValueType;

namespace {

Value Unset()
{
    Value value;
    value.SetUnset();
    return value;
}

} // namespace

TEST(Value, ConvertsToTextAndInteger)
{
    using Limits = std::numeric_limits<std::int64_t>;
    struct Case {
        Value value;
        char const* text;
        std::int64_t integer;
    };
    // Doubles are written with 17 significant digits, which is why 0.1 shows its tail. Toward an
    // integer the fraction is cut off, 1e20 is held at the largest value and NaN gives 0; a text
    // is read as far as it forms a number, and a blob is not converted even if it holds digits.
    for (Case const& c :
         std::vector<Case>{{Value(), nullptr, 0},
                           {Unset(), nullptr, 0},
                           {Value::Bool(true), "true", 1},
                           {Value::Bool(false), "false", 0},
                           {Value::Int64(Limits::min()), "-9223372036854775808", Limits::min()},
                           {Value::Double(0.1), "0.10000000000000001", 0},
                           {Value::Double(-2.75), "-2.75", -2},
                           {Value::Double(1e20), "1e+20", Limits::max()},
                           {Value::Double(std::numeric_limits<double>::quiet_NaN()), "nan", 0},
                           {Value::String(" -42abc"), " -42abc", -42},
                           {Value::String("abc"), "abc", 0},
                           {Value::String(nullptr), nullptr, 0},
                           {Value::Blob("12", 2), nullptr, 0}}) {
        EXPECT_STREQ(c.value.AsText(), c.text);
        EXPECT_EQ(c.value.AsInt64(), c.integer);
    }
    EXPECT_TRUE(Value::Blob(nullptr, 3).IsNull());
}

TEST(Value, ACopyOwnsWhatTheSourceBorrowed)
{
    std::string bytes("a\0b", 3);
    Value const text = Value::BorrowedString(bytes.c_str());
    Value const blob = Value::BorrowedBlob(bytes.data(), 3);
    // The braces copy the values, and a copy takes its own bytes; the sources still look at
    // `bytes`, whose change they show.
    std::vector<Value> const copies{text, blob, Unset()};
    bytes[0] = 'x';

    EXPECT_STREQ(text.AsText(), "x");
    EXPECT_EQ(copies[0].Type(), ValueType::String);
    EXPECT_STREQ(copies[0].AsText(), "a");
    EXPECT_EQ(copies[1].Type(), ValueType::Blob);
    EXPECT_EQ(std::string(copies[1].AsBlob().begin(), copies[1].AsBlob().end()), std::string("a\0b", 3));
    EXPECT_TRUE(copies[2].IsUnset());
}

// The sanitizers are the judge of leaks and of pointers that dangle.
TEST(Value, TakesAnyValueOverAnyOther)
{
    std::vector<std::function<void(Value&)>> const setters{
        [](Value& v) { v.Clear(); },
        [](Value& v) { v.SetBool(true); },
        [](Value& v) { v.SetInt64(7); },
        [](Value& v) { v.SetDouble(1.5); },
        [](Value& v) { v.SetString("owned", true); },
        [](Value& v) { v.AssignString("borrowed", false); },
        [](Value& v) { v.SetBlob("owned", 5, true); },
        [](Value& v) { v.AssignBlob("borrowed", 8, false); },
    };
    for (auto const& first : setters) {
        for (auto const& second : setters) {
            Value fresh, reused;
            second(fresh);
            first(reused);
            // Leaves a cached text in the value, which the second setter must drop, or it would
            // show up beside the new content.
            reused.CachedText();
            second(reused);
            EXPECT_EQ(reused.Type(), fresh.Type());
            EXPECT_STREQ(reused.AsText(), fresh.AsText());
        }
    }
}

TEST(Value, CanBeSetFromItsOwnText)
{
    for (bool const copy : {true, false}) {
        for (Value value : {Value::String("123"), Value::Int64(123)}) {
            // The argument points into the text that is being replaced, so that must stay alive
            // until it is copied, or for longer when it is only borrowed.
            value.SetString(value.AsText() + 1, copy);
            EXPECT_STREQ(value.AsText(), "23");
        }
    }
}

TEST(Value, OrdersNullThenNumbersAndTextsThenBlobs)
{
    // Bytes compare as unsigned, so 0xFF follows z. Among blobs the shorter comes first, which
    // puts aa last.
    std::vector<Value> const ascending{Value(),
                                       Value::Int64(1),
                                       Value::Double(2.5),
                                       Value::String("9"),
                                       Value::String("\xC3\xA9"),
                                       Value::Blob("z", 1),
                                       Value::Blob("\xFF", 1),
                                       Value::Blob("aa", 2)};
    for (std::size_t a = 0; a < ascending.size(); ++a) {
        for (std::size_t b = 0; b < ascending.size(); ++b)
            EXPECT_EQ(ascending[a] < ascending[b], a < b) << a << " against " << b;
    }
    // As numbers 9 would come first, so this pair is not compared by numeric value.
    EXPECT_TRUE(Value::Int64(10) < Value::String("9"));
    EXPECT_TRUE(Value::Bool(true) < Value::Int64(2));
    // Both would be the same as doubles, which hold 53 bits, so integers must be compared as
    // integers.
    EXPECT_TRUE(Value::Int64(1LL << 60) < Value::Int64((1LL << 60) + 1));
    EXPECT_TRUE(Value() < Unset());
    EXPECT_FALSE(Unset() < Value::Int64(1) || Value::Int64(1) < Unset());
}
