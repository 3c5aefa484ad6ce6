#include <fmt/core.h>

#include "Floor.h"

int main(int argc, char** argv) {
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext(
        "Floor", fmt::format("{:.3f} ms a frame (four blended full-screen textures, 540 x 960)",
                             moonharbor::bench::floorSeconds() * 1000));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
