// The entry of every test program. The library keeps a few decisions for the life of the process, so
// each test gets a process of its own, also when a program is run directly and not through CTest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

bool PassesInOwnProcess(std::string const& testName)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + testName;
    std::string brief = "--gtest_brief=1";
    std::array<char*, 4> const arguments{program.data(), filter.data(), brief.data(), nullptr};

    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(testing::UnitTest const& tests) override
    {
        if (tests.test_to_run_count() <= 1)
            return;

        int failed = 0;
        for (int i = 0; i < tests.total_test_suite_count(); ++i)
            failed += CountFailures(*tests.GetTestSuite(i));
        std::cout << tests.test_to_run_count() - failed << " passed, " << failed << " failed" << std::endl;
        std::_Exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    static int CountFailures(testing::TestSuite const& suite)
    {
        int failed = 0;
        for (int i = 0; i < suite.total_test_count(); ++i) {
            testing::TestInfo const& test = *suite.GetTestInfo(i);
            std::string const name = std::string(suite.name()) + "." + test.name();
            if (test.should_run() && !PassesInOwnProcess(name)) {
                std::cout << "FAILED: " << name << std::endl;
                ++failed;
            }
        }
        return failed;
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    return RUN_ALL_TESTS();
}
