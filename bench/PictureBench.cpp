// What the frame that first shows a room's largest sheet waits for, but for handing it to the graphics
// context: decoding it on one thread, and in its parts side by side.

#include <benchmark/benchmark.h>

#include "engine/render/Decoders.h"
#include "support/engine/TestRig.h"

namespace moonharbor::bench {
namespace {

using namespace engine;

std::string largestSheet() {
    test::TestRig rig;
    const Engine engine{rig.setup()};
    return Files::getInstance().fullPath("res/room/vote/Vote-0.png");
}

void ALargeSheetOnOneThread(benchmark::State& state) {
    const std::string file = largestSheet();
    for ([[maybe_unused]] auto _ : state) {
        for (int part = 0, parts = countParts(file); part < parts; ++part)
            readStrips(file, part, [](Strip strip) { benchmark::DoNotOptimize(strip); });
    }
}
BENCHMARK(ALargeSheetOnOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void ALargeSheetSideBySide(benchmark::State& state) {
    const std::string file = largestSheet();
    for ([[maybe_unused]] auto _ : state) {
        Decoders decoders({{file}});
        while (auto result = decoders.next())
            benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ALargeSheetSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace moonharbor::bench
