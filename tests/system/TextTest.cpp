// Whatever bytes the texts of a design hold, every JSON file of a conversion is UTF-8 that a strict reader
// takes.

#include "support/Conversion.h"
#include "support/WholeOutput.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace system_test {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

constexpr char kBroken[] = "x\xE2\x82y\xFF";
constexpr char kReplaced[] = "x\uFFFDy\uFFFD";

TEST(Text, ThatIsNotUtf8ReachesEveryJsonFileWithReplacements)
{
    for (bool const isSheet : {false, true}) {
        source::Design design;
        design.AddPart("part", {design.AddCurve("curve").Line({0, 0, 0}, {1, 0, 0})});
        design.AddInstance(kBroken, "part").WithProperty(design.Properties().Single("Note", kBroken));
        if (isSheet)
            design.AddAssembly("sheet", {kBroken}).AsDgnSheet({{.width = 100, .height = 50}});
        else
            design.AddRootFile("file", {kBroken});
        support::Conversion conversion;
        conversion.Run(design);

        ASSERT_EQ(conversion.ReadManifest().status, "success");
        EXPECT_EQ(support::FindDamage(conversion.outputFolder), "");
        // A sheet's property files are compressed.
        auto const read = [&](std::string const& name) {
            std::filesystem::path const file = conversion.PackageFolder() / name;
            return json::parse(isSheet ? support::ReadGzipFile(file.string() + ".gz")
                                       : support::ReadFile(file));
        };
        // A sheet takes the properties of curve segments only, while its external ids hold the ids as they
        // are.
        if (isSheet)
            EXPECT_THAT(read("objects_ids.json").dump(), HasSubstr(kReplaced));
        else
            EXPECT_THAT(read("objects_vals.json"), Contains(kReplaced));
    }
}

} // namespace
} // namespace system_test
