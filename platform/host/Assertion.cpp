#include "host/Assertion.h"

#include <atomic>

namespace QMX {
namespace {

std::atomic<bool> assertEnabled = false;
std::atomic<std::size_t> assertionCount = 0;
std::mutex assertMutex;

} // namespace

bool AssertOption::IsAssertEnabled()
{
    return assertEnabled;
}

void AssertOption::SetAssertEnabled(bool enabled)
{
    assertEnabled = enabled;
}

std::size_t AssertOption::AssertionCount()
{
    return assertionCount;
}

AssertMutexLockGuard::AssertMutexLockGuard() : lock_(assertMutex)
{
    ++assertionCount;
}

} // namespace QMX
