// The benchmarks, the table of budgets and the probes; `moonharbor-bench --help` tells how to run each.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "Budgets.h"
#include "Floor.h"
#include "Probes.h"
#include "engine/base/Allocator.h"
#include "engine/base/Contract.h"

namespace moonharbor::bench {
namespace {

void printFloor() {
    // The times are in seconds, hence the factors: a frame of 0.0042 is shown as 4.20 ms.
    const Floor& floor = theFloor();
    fmt::print(
        "The floor (four blended full-screen textures, 540 x 960): start {:.1f} ms, frame {:.2f} ms, {:.0f} "
        "MB\n\n",
        floor.start * 1000, floor.frame * 1000, floor.memory);
}

// Ends with a heading, because run() then has the benchmark library print its own options below
// it.
void printUsage() {
    fmt::print(
        "moonharbor-bench                   the floor, the table of budgets, and then the benchmarks\n"
        "moonharbor-bench --budgets         the floor and the table of budgets, without the benchmarks\n"
        "moonharbor-bench --budgets NAME... only those groups of the table's rows: {}\n"
        "moonharbor-bench --probe NAME      one of the table's measurements, alone in this process:\n",
        budgetGroups());
    printProbes();
    fmt::print(
        "moonharbor-bench --probe growth --tours N    with N tours of the scenes in place of {}\n"
        "moonharbor-bench --benchmark_...   the floor and the benchmarks, without the table, with these "
        "options:\n\n",
        kGrowthTours);
}

int run(int argc, char** argv) {
    // Taken before benchmark::Initialize(), which removes the arguments it knows from argv. The
    // views keep the command line as it was typed.
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    if (std::ranges::find(options, "--help") != options.end()) {
        printUsage();
        benchmark::Initialize(&argc, argv);  // which lists its options and ends the program
        return EXIT_SUCCESS;
    }
    if (options.size() >= 2 && options[0] == "--probe") {
        // `--probe growth --tours 3` makes four options and runs 3 tours; `--probe growth` makes
        // two and runs kGrowthTours. Three options, or four of another form, fail the requirement
        // below. A lone `--probe` does not get here and is later turned down as unrecognized.
        const bool toured = options.size() == 4 && options[1] == "growth" && options[2] == "--tours";
        require(options.size() == 2 || toured, "--tours N goes after --probe growth, and nothing else does");
        runProbe(options[1], toured ? std::stoi(std::string(options[3])) : kGrowthTours);
        // Ends before the floor and the benchmarks, so that the probe has the process to itself.
        return EXIT_SUCCESS;
    }

    const bool onlyBudgets = !options.empty() && options[0] == "--budgets";
    // `--budgets a b` gives the groups a and b, while `--budgets` alone gives an empty span. The
    // span points into `options`, which must outlive it.
    const std::span<const std::string_view> groups =
        onlyBudgets ? std::span(options).subspan(1) : std::span(options).first(0);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    // The library does not know `--budgets` or the names of groups, so its check is skipped for
    // them.
    if (!onlyBudgets && benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    printFloor();
    // Looks at the options as typed: one `--benchmark_...` is enough to leave the table out, even
    // though Initialize() has already taken it from argv.
    if (onlyBudgets || options.empty()) printBudgets(groups);
    if (!onlyBudgets) benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace moonharbor::bench

int main(int argc, char** argv) {
    moonharbor::engine::allocator::setUp();  // as the client does, before its threads
    try {
        return moonharbor::bench::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "moonharbor-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
