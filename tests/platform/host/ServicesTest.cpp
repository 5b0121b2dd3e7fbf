/*
 * Exercises the host services: event delivery, assertion counting, file queries and reading
 * environment variables. The event tests attach EventLog listeners to an EventManager, post to it
 * and then read back what each log collected. The assertion and environment tests change state of
 * the whole process, so their steps depend on order.
 */
#include "host/Assertion.h"
#include "host/System.h"
#include "source/Listening.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <thread>

namespace QMX {
namespace {

TEST(EventManager, DeliversByMaskAndOnlyWhileAListenerIsAdded)
{
    EventManager events;
    source::EventLog const all(events);
    source::EventLog warnings(events, EventMaskOf(EventTypeEnum::Warning));

    events.Post(ExceptionEvent(FileException(FileErrorCodeEnum::Empty, u"house.ifc")));
    events.Post(GeneralWarningEvent(ComponentRoleEnum::Consumer, "first"));
    // The log outlives its registration: "first" stays readable, while "second" reaches just the
    // log that is still added.
    events.RemoveListener(&warnings);
    events.Post(GeneralWarningEvent(ComponentRoleEnum::Consumer, "second"));

    EXPECT_EQ(all.FileExceptions().at(0).ErrorCode(), FileErrorCodeEnum::Empty);
    EXPECT_EQ(all.Warnings().size(), 2U);
    EXPECT_TRUE(warnings.Exceptions().empty());
    EXPECT_EQ(warnings.Warnings(), std::vector<UTF8String>{"first"});
}

TEST(EventManager, LosesNothingThatThreadsPostAtOnce)
{
    EventManager events;
    source::EventLog const log(events);
    {
        // The inner block ends before the log is read because the jthread destructors join there;
        // 4 threads with 1000 posts each must give 4000.
        std::array<std::jthread, 4> threads;
        for (std::jthread& thread : threads)
            thread = std::jthread([&] {
                for (int i = 0; i < 1000; ++i)
                    events.Post(ExceptionEvent(GeneralException()));
            });
    }
    EXPECT_EQ(log.Exceptions().size(), 4000U);
}

TEST(Assertions, ReachTheHostOnlyWhenTurnedOn)
{
    AssertionHook();
    AssertOption::SetAssertEnabled(true);
    // The call made before enabling is not counted, so three calls give 2.
    AssertionHook();
    AssertionHook();
    EXPECT_EQ(AssertOption::AssertionCount(), 2U);
}

TEST(IOUtil, TellsFilesFromFoldersAndRemovesOnlyFiles)
{
    support::TempFolder const folder;
    std::string const file = folder / "\xF0\x9F\x8F\xA0.txt";
    support::WriteFile(file, "text");

    EXPECT_TRUE(IOUtil::IsFileExisted(ToUTF16(file)));
    EXPECT_FALSE(IOUtil::IsPathExisted(file));
    // The text before the embedded zero names a real file. Cutting the path there would delete it,
    // and the next removal would then fail.
    EXPECT_FALSE(IOUtil::RemoveFile(file + '\0' + "more"));
    EXPECT_TRUE(IOUtil::RemoveFile(ToUTF16(file)));
    EXPECT_FALSE(IOUtil::RemoveFile(folder / ""));
    EXPECT_TRUE(IOUtil::IsFileExisted(folder / ""));
}

TEST(SafeString, ReadsAVariableOnlyWhenItFits)
{
    // Starts non-empty to show that an unset variable clears the buffer. Four chars hold "abc" and
    // its terminator, but not "abcd".
    std::array<char, 4> buffer{'x'};
    EXPECT_EQ(SafeString::getenv_sf(buffer, "QMX_VARIABLE"), 0);
    EXPECT_STREQ(buffer.data(), "");

    setenv("QMX_VARIABLE", "abc", 1);
    EXPECT_EQ(SafeString::getenv_sf(buffer, "QMX_VARIABLE"), 0);
    EXPECT_STREQ(buffer.data(), "abc");

    setenv("QMX_VARIABLE", "abcd", 1);
    EXPECT_NE(SafeString::getenv_sf(buffer, "QMX_VARIABLE"), 0);
}

} // namespace
} // namespace QMX
