// How the benchmarks take and print their figures.
#pragma once

#include <functional>
#include <string_view>

namespace bench {

/// The wall-clock time that `work` takes.
double Seconds(std::function<void()> const& work);

/// The median of several samples. A sample of a ratio times both of its sides, one after the other.
double Median(int samples, std::function<double()> const& takeSample);

struct Cost {
    double seconds;
    double peakKiB; ///< Peak resident memory above what the process held before the work.
};

Cost Measure(std::function<void()> const& work);

/// Runs `measure` in a child process, so that it meets neither an earlier run's heap nor its
/// process-wide state. Throws when the child fails.
Cost InOwnProcess(std::function<Cost()> const& measure);

/// Prints "name value".
void Report(std::string_view name, double value);

} // namespace bench
