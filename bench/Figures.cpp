/*
 * Takes time and memory figures from the kernel and the allocator, and passes figures between
 * processes as lines of text. A probe prints a line with reportFigure(), and the process that
 * started it picks out the number with awaitFigure(), so both must keep to the same wording.
 */
#include "Figures.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/base/Contract.h"

namespace moonharbor::bench {
namespace {

double statusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The kernel gives these fields in kB; stod() skips the blanks before the number and stops
        // at the unit, so 2048 kB becomes 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    fail(fmt::format("process {} has no {}", process, field));
}

}  // namespace

double Samples::percentile(int percent) const {
    require(!values_.empty(), "nothing was measured");
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // With seven values the median is index 7 * 50 / 100 = 3, the fourth; the cap keeps a
    // percentile of 100 inside the vector.
    return sorted[std::min(sorted.size() * percent / 100, sorted.size() - 1)];
}

double residentMegabytes(pid_t process) {
    return statusMegabytes(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    return statusMegabytes(process, "VmHWM:");
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are missing from uordblks, so hblkhd adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double cpuSeconds(pid_t process) {
    clockid_t clock{};
    std::timespec time{};
    require(clock_getcpuclockid(process, &clock) == 0 && clock_gettime(clock, &time) == 0, "no CPU clock");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double machineCpuSeconds() {
    // The first line adds up all cores: user, nice, system, idle, iowait, irq, softirq, steal, in ticks.
    std::ifstream stat("/proc/stat");
    std::string cpu;
    std::array<double, 8> ticks{};
    stat >> cpu;
    for (double& each : ticks)
        stat >> each;
    require(cpu == "cpu", "no /proc/stat");
    // Leaves out idle and iowait, indexes 3 and 4, in which no core works.
    const double busy = ticks[0] + ticks[1] + ticks[2] + ticks[5] + ticks[6] + ticks[7];
    return busy / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void reportFigure(std::string_view name, double value) {
    fmt::print("figure {} {}\n", name, value);
    // Into a pipe stdout is fully buffered, so without this the waiting process would not see the
    // line yet.
    std::fflush(stdout);
}

double awaitFigure(test::Program& program, std::string_view name) {
    const std::string opening = fmt::format("figure {} ", name);
    return std::stod(program.awaitLine(opening).substr(opening.size()));
}

}  // namespace moonharbor::bench
