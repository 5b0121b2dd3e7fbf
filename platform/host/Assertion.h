// Assertions are off unless the host turns them on, and never stop the process.
#pragma once

#include <cstddef>
#include <mutex>

namespace QMX {

namespace AssertOption {

bool IsAssertEnabled();
void SetAssertEnabled(bool enabled);

/// How often the guard has been taken in this process.
std::size_t AssertionCount();

} // namespace AssertOption

/// Holds the host's assertion mutex.
class AssertMutexLockGuard {
public:
    AssertMutexLockGuard();

private:
    std::lock_guard<std::mutex> lock_;
};

/// Tells the host that an assertion path was reached. The caller goes on.
inline void AssertionHook()
{
    if (AssertOption::IsAssertEnabled())
        AssertMutexLockGuard const guard;
}

} // namespace QMX
