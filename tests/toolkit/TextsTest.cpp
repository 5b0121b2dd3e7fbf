/*
 * Checks helpers that build and read texts: encoded object ids, extended names, id lists, folder
 * paths, the path of occurrences and the progress line. Each test makes its own input and shares
 * no state with the others.
 */
#include "folivant/Folivant.h"
#include "host/StringUtil.h"
#include "toolkit/ObjectIds.h"
#include "toolkit/OccurrencePathScope.h"
#include "toolkit/Paths.h"
#include "toolkit/Progress.h"

#include <gtest/gtest.h>

namespace QMX::ExporterUtil {
namespace {

TEST(ObjectIds, OnlyAnIdWithAllFourMembersIsReduced)
{
    // The null "extra" counts as present, so this id is reduced: "more" is dropped, the keys are
    // sorted and the spaces go.
    std::string const full = R"({"more": 0, "segment": [1, 2], "entity": "é", "extra": null, "asset": {}})";
    EXPECT_EQ(StringUtil::FromBase64(EncodeObjectId(full, true)),
              R"({"asset":{},"entity":"é","extra":null,"segment":[1,2]})");
    EXPECT_EQ(EncodeObjectId(full, false), StringUtil::ToBase64(full));

    std::string const start = R"({"segment": 1, "entity": 2, "asset": 3)";
    std::string const deep = std::string(100'000, '[') + std::string(100'000, ']');
    // None of these is reduced; the text is encoded as it stands. In turn: a missing member,
    // nesting 100,000 deep, a byte that is not valid UTF-8, an unclosed object, an array and no
    // text.
    for (std::string const& id : {start + "}", start + R"(, "extra": )" + deep + "}",
                                  start + ", \"extra\": \"\xFF\"}", start, std::string("[1]"), std::string()})
        EXPECT_EQ(EncodeObjectId(id, true), StringUtil::ToBase64(id)) << id.substr(0, 60);
}

TEST(ObjectIds, NamesAreExtendedAfterAColon)
{
    EXPECT_EQ(JoinIds("red", {"a.png", "b.png"}), "red:a.png:b.png");
    EXPECT_EQ(SplitPartName("mesh", 0), "mesh");
    EXPECT_EQ(SplitPartName("mesh", 12), "mesh:split_12");
}

TEST(ObjectIds, AListReplacesTheIdsUnlessItsTextIsEmpty)
{
    struct Case {
        std::string_view text;
        IdSet ids;
    };
    // A list without usable ids, such as [""] or [1], still returns true and clears the old ids.
    for (Case const& c :
         {Case{R"(["a","b,c"])", {"a", "b,c"}}, {R"([""])", {}}, {"[]", {}}, {"[1]", {}}, {"", {"old"}}}) {
        IdSet ids{"old"};
        EXPECT_EQ(ParseIdList(c.text, ids), !c.text.empty());
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

TEST(Paths, EitherSlashEndsAFolder)
{
    // An empty path stays empty, since a lone slash would name the root.
    for (auto const& [path, folder] : {std::pair{"", ""}, {"é", "é/"}, {"a/", "a/"}, {"a\\", "a\\"}})
        EXPECT_EQ(EnsureTrailingSlash(UTF8String(path)), folder);

    UTF16String path = u"C:\\a/b\\";
    ToForwardSlashes(path);
    EXPECT_EQ(path, u"C:/a/b/");
}

TEST(OccurrencePathScope, RemovesOnlyTheIdThatItAppended)
{
    IdSet path{"a"};
    {
        OccurrencePathScope const outer(path, "b");
        {
            // "a" is already in the path, so this scope adds nothing and must leave it there when
            // it ends.
            OccurrencePathScope const repeated(path, "a");
        }
        EXPECT_EQ(path, (IdSet{"a", "b"}));
    }
    EXPECT_EQ(path, IdSet{"a"});
}

TEST(Progress, TheLineIsWellFormedWhereverANodeIsMissing)
{
    zantrell::nimbrel::folivant::Folivant document("name", "unused");
    auto* const first = document.createFolderNode("first");
    auto* const second = document.createFolderNode("second");
    first->setGUID("1");
    second->setGUID("2");

    testing::internal::CaptureStdout();
    // Null nodes stand first and in the middle, where a comma placed by position would be left
    // over.
    SendProgressMessage({{nullptr, 1}, {first, 50}, {nullptr, 2}, {second, -3}});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[[progress]]: { \"1\" : \"50\", \"2\" : \"-3\" }\n");
}

} // namespace
} // namespace QMX::ExporterUtil
