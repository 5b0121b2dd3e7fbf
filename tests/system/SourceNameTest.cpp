// A source may have any name that its file system allows.

#include "support/Manifest.h"
#include "support/WholeOutput.h"
#include "system/SampleTest.h"

namespace system_test {
namespace {

class SourceName : public testing::TestWithParam<samples::Sample> {};

TEST_P(SourceName, OfTheMostBytesThatANameMayHaveConverts)
{
    // 255 bytes, and a letter of two across the point where the package's longest names are cut.
    std::string name = "x";
    while (name.size() < 255)
        name += "é";
    std::string const path = "/designs/" + name;
    samples::Sample sample = GetParam();
    sample.sourcePath = path;

    support::TempFolder const folder;
    ASSERT_EQ(RunSample(sample, folder.Path()), Ending::Finished);
    EXPECT_EQ(support::Manifest(folder.Path()).status, "success");
    EXPECT_EQ(support::FindDamage(folder.Path()), "");
}

INSTANTIATE_TEST_SUITE_P(, SourceName, testing::ValuesIn(samples::All()), NameOfSample);

} // namespace
} // namespace system_test
