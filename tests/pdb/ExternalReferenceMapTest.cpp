/*
 * Checks how paths are normalized, and how a map built from pairs or read from a JSON file
 * resolves references against a base folder.
 */
#include "pdb/ExternalReferenceMap.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace pdb;

TEST(ExternalReferenceMap, NormalizesPaths)
{
    // The path is copied because it is normalized in place. In "a/../../../b" the first ".."
    // cancels "a" and the other two stay; doubled slashes are kept.
    for (auto [path, normal] :
         {std::pair<std::string, char const*>{R"(C:\Proj\.\Sub\..\A.dat)", "c:/proj/a.dat"},
          {"//server//share/", "//server//share"},
          {"../a", "../a"},
          {"a/../../../b", "../../b"},
          {"", ""}}) {
        NormalizePath(path);
        EXPECT_EQ(path, normal);
    }
}

TEST(ExternalReferenceMap, LooksRelativeUrlsUpBelowTheBaseFolder)
{
    // Two keys are equal once normalized, and the first entry wins.
    ExternalReferenceMap const map(std::array{"c:/proj/a.dat", "First", "C:/Proj/A.dat", "Second", "/b", "B"},
                                   "C:/Proj");
    EXPECT_STREQ(map.Lookup(R"(Sub\..\A.dat)"), "First");
    EXPECT_STREQ(map.Lookup(R"(C:\proj\a.dat)"), "First");
    EXPECT_STREQ(map.Lookup("/B"), "B");
    // What is not found comes back exactly as given, not normalized.
    EXPECT_STREQ(map.Lookup(R"(Sub\B)"), R"(Sub\B)");
}

TEST(ExternalReferenceMap, ReadsOnlyTheStringsOfAWellFormedFile)
{
    support::TempFolder const folder;
    std::string const file = folder / "map.json";
    EXPECT_STREQ(ReadExternalReferenceMap(file.c_str(), "/p").Lookup("a"), "a");

    // The number is skipped, so "first" is the earliest string for that path. Key names are
    // case-sensitive, and wrong shapes or cut-off text leave the map empty.
    for (auto const& [json, found] :
         {std::pair{R"({"metadata":{"xrefMap":{"/p/a":1,"/P/A":"first","/p/./a":"second"}}})", "first"},
          {R"({"metadata":{"XrefMap":{"/p/a":"x"}}})", "a"},
          {R"({"metadata":{"xrefMap":["/p/a"]}})", "a"},
          {R"({"metadata":["xrefMap"]})", "a"},
          {R"({"metadata":{"xrefMap":{"/p/a":"x")", "a"}}) {
        support::WriteFile(file, std::string(1500, ' ') + json);
        EXPECT_STREQ(ReadExternalReferenceMap(file.c_str(), "/p").Lookup("a"), found) << json;
    }
}
