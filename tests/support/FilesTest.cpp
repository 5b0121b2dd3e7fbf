#include "support/Files.h"

#include <gtest/gtest.h>

// The tests of a full disk prove nothing on a system where the limit has no effect.
TEST(FileSizeLimit, FailsLargerWritesUntilItEnds)
{
    support::TempFolder const folder;
    {
        support::FileSizeLimit const limit(4);
        EXPECT_NO_THROW(support::WriteFile(folder / "fits", "1234"));
        EXPECT_ANY_THROW(support::WriteFile(folder / "too long", "12345"));
    }
    EXPECT_NO_THROW(support::WriteFile(folder / "too long", "12345"));
}
