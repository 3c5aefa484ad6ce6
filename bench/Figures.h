// Taking figures, and handing them from the process that took them to the one that prints them.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "support/engine/Program.h"

namespace moonharbor::bench {

/// What happens once in a process is measured in this many processes.
inline constexpr int kRuns = 7;

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    void restart() { start_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    double count() const { return static_cast<double>(values_.size()); }
    double median() const { return percentile(50); }
    double percentile(int percent) const;

private:
    std::vector<double> values_;
};

/// Of a process's resident memory.
double residentMegabytes(pid_t process);
double peakMegabytes(pid_t process);

/// Of this process's allocations that are in use: the part of its resident memory that is not the allocator's
/// free space.
double heapMegabytes();

/// Of all its threads together.
double cpuSeconds(pid_t process);

/// Of the whole machine, every process's and the kernel's, since it started.
double machineCpuSeconds();

/// Figures must be awaited in the order in which they are reported.
void reportFigure(std::string_view name, double value);
double awaitFigure(test::Program& program, std::string_view name);

}  // namespace moonharbor::bench
