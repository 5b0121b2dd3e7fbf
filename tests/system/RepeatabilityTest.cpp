// The files depend on the design alone: not on the run, the locale or the folder.

#include "system/SampleTest.h"

#include <clocale>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <stdexcept>

// The C library's newlocale never frees its copy of LOCPATH.
extern "C" char const* __lsan_default_suppressions()
{
    return "leak:argz_add_sep";
}

namespace system_test {
namespace {

using support::TempFolder;
using testing::IsEmpty;

/// Turkish has a decimal comma and groups thousands with a point; and its "I" and "i" are different letters.
void AdoptTurkishLocale()
{
    setenv("LOCPATH", KPX_LOCALE_FOLDER, /*replace=*/1);
    // A locale that has a name becomes that of the C library too.
    std::locale::global(std::locale(KPX_LOCALE_NAME));

    std::ostringstream streamed;
    streamed << 1234.5;
    if (streamed.str() != "1.234,5" || std::to_string(0.5) != "0,500000")
        throw std::runtime_error("the locale has not taken effect");
}

class Repeatability : public SampleTest {};

TEST_P(Repeatability, ASecondRunGivesTheSameFiles)
{
    TempFolder const folder;
    ASSERT_EQ(Convert(folder.Path()), Ending::Finished);
    EXPECT_THAT(DifferencesFromCleanRun(folder.Path()), IsEmpty());
}

TEST_P(Repeatability, TheLocaleChangesNothing)
{
    TempFolder const folder;
    ASSERT_EQ(Convert(folder.Path(), {.atStart = AdoptTurkishLocale}), Ending::Finished);
    EXPECT_THAT(DifferencesFromCleanRun(folder.Path()), IsEmpty());
}

TEST_P(Repeatability, TheFoldersNameChangesNothing)
{
    TempFolder const parent;
    std::filesystem::path const folder = parent / " Büro \U00020BB7\U0001D538 100%s #1? 'a' ";
    create_directory(folder);
    ASSERT_EQ(Convert(folder), Ending::Finished);
    EXPECT_THAT(DifferencesFromCleanRun(folder), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Repeatability, testing::ValuesIn(samples::All()), NameOfSample);

} // namespace
} // namespace system_test
