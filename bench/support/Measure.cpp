/*
 * Times work with a steady clock and reads its memory from Linux's /proc/self. Measure() resets
 * the kernel's peak, notes the resident size, runs the work and reports how far the peak rose
 * above it. InOwnProcess() does this in a forked child, which sends its Cost back through a pipe.
 */
#include "support/Measure.h"

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

double StatusKiB(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmRSS:  5120 kB" gives 5120, as stod skips the blanks and stops at the
        // unit.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size()));
    }
    throw std::runtime_error("the kernel does not report " + std::string(field));
}

void ResetPeakMemory()
{
    malloc_trim(0); // Freed memory that stayed resident would hide what the work allocates.
    // Writing 5 sets VmHWM back to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace

double Seconds(std::function<void()> const& work)
{
    auto const start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(int samples, std::function<double()> const& takeSample)
{
    std::vector<double> values(samples);
    std::generate(values.begin(), values.end(), takeSample);
    std::sort(values.begin(), values.end());
    // Needs at least one sample.
    return values[values.size() / 2];
}

Cost Measure(std::function<void()> const& work)
{
    ResetPeakMemory();
    double const before = StatusKiB("VmRSS:");
    double const seconds = Seconds(work);
    return {seconds, StatusKiB("VmHWM:") - before};
}

Cost InOwnProcess(std::function<Cost()> const& measure)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot create a pipe");

    Cost cost{};
    pid_t const child = fork();
    if (child == 0) {
        cost = measure();
        // _exit runs no destructors, so the child's copies of the caller's objects clean nothing
        // up.
        _exit(write(ends[1], &cost, sizeof cost) == sizeof cost ? 0 : 1);
    }

    // With this end left open, read() would wait forever for a child that died silently.
    close(ends[1]);
    bool const answered = read(ends[0], &cost, sizeof cost) == sizeof cost;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered)
        throw std::runtime_error("the measuring process failed");
    return cost;
}

void Report(std::string_view name, double value)
{
    std::cout << name << ' ' << std::fixed << std::setprecision(2) << value << std::endl;
}

} // namespace bench
