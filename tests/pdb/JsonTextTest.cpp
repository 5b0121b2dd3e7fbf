/*
 * Checks how database values become JSON text: numbers, strings, blobs and bytes that are not
 * UTF-8. Both tests reuse one buffer, which works because each call of FormatJSValue() replaces
 * its text.
 */
#include "pdb/JsonText.h"
#include "support/IllFormedUtf8.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using sdb::Value;

TEST(JsonText, FormatsEveryKindOfValue)
{
    using Limits = std::numeric_limits<double>;
    struct Case {
        Value value;
        char const* json;
    };
    sdb::StringBuffer buffer;
    // The integer is beyond 2^53 and would lose its last digit as a double. Doubles get 15
    // significant digits, or 17 where 15 do not read back the same, as for 1/3; the exponent form
    // starts at 1e15. JSON has no infinity or NaN, so these become strings. A blob goes by its
    // length, so its zero byte is escaped instead of ending the text.
    for (Case const& c : std::vector<Case>{{Value(), "null"},
                                           {Value::Int64(-9007199254740993), "-9007199254740993"},
                                           {Value::Double(0.1), "0.1"},
                                           {Value::Double(1.0 / 3), "0.33333333333333331"},
                                           {Value::Double(2), "2"},
                                           {Value::Double(-0.0), "-0"},
                                           {Value::Double(1e14), "100000000000000"},
                                           {Value::Double(1e15), "1e+15"},
                                           {Value::Double(1e-5), "1e-05"},
                                           {Value::Double(Limits::max()), "1.7976931348623157e+308"},
                                           {Value::Double(Limits::denorm_min()), "4.94065645841247e-324"},
                                           {Value::Double(Limits::infinity()), R"("Infinity")"},
                                           {Value::Double(-Limits::infinity()), R"("-Infinity")"},
                                           {Value::Double(Limits::quiet_NaN()), R"("NaN")"},
                                           {Value::String("a\t\n\f\r\"\\\b\x1F/\x7F\xC3\xA9"),
                                            "\"a\\t\\n\\f\\r\\\"\\\\\\u0008\\u001f/\x7F\xC3\xA9\""},
                                           {Value::Blob("a\0\xFF", 3), "\"a\\u0000\xEF\xBF\xBD\""},
                                           {Value::Blob("", 0), R"("")"}}) {
        pdb::FormatJSValue(buffer, c.value, false);
        EXPECT_STREQ(buffer.Text(), c.json);
    }
    EXPECT_THROW(pdb::AppendJSEscaped(buffer, nullptr), std::runtime_error);
}

TEST(JsonText, PutsOneReplacementForEachSequenceThatIsNotUtf8)
{
    sdb::StringBuffer buffer;
    // Strings and blobs with the same bytes must give the same text.
    for (support::Utf8Case const& c : support::kUtf8Cases) {
        std::string const given(c.given);
        std::string const written = "\"" + std::string(c.written) + "\"";
        pdb::FormatJSValue(buffer, Value::BorrowedString(given.c_str()), false);
        EXPECT_EQ(buffer.Text(), written) << given;
        pdb::FormatJSValue(buffer, Value::BorrowedBlob(given.data(), static_cast<std::int32_t>(given.size())),
                           false);
        EXPECT_EQ(buffer.Text(), written) << given;
    }

    // Escapes and replacements side by side.
    pdb::FormatJSValue(buffer, Value::BorrowedString("\"\xE2\x82\n\x80\\"), false);
    // E2 82 is a sequence cut short and gets one replacement for its two bytes; the lone 80 gets
    // another. The line break between them is still escaped, not swallowed.
    EXPECT_STREQ(buffer.Text(), "\"\\\"\xEF\xBF\xBD\\n\xEF\xBF\xBD\\\\\"");
}
