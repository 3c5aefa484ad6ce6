/*
 * Runs the bare floor program in several processes and keeps the medians as the yardstick for the
 * benchmarks. measureFrames() wraps one frame as the work that measure() times and divides by the
 * floor's frame.
 */
#include "Floor.h"

#include <algorithm>
#include <vector>

#include <GLES2/gl2.h>

#include "Figures.h"
#include "support/engine/TestRig.h"

namespace moonharbor::bench {
namespace {

Floor measureFloor() {
    Samples starts, frames, peaks;
    for (int run = 0; run < kRuns; ++run) {
        const Stopwatch watch;
        test::Program program({"moonharbor-floor"});
        program.awaitLine("the floor is drawn");
        // Counts from before the process was created, so launching it is part of the start.
        starts.add(watch.seconds());
        frames.add(awaitFigure(program, "frame"));
        peaks.add(peakMegabytes(program.pid()));
    }
    return {starts.median(), frames.median(), peaks.median()};
}

}  // namespace

const Floor& theFloor() {
    static const Floor floor = measureFloor();
    return floor;
}

void measure(benchmark::State& state, const std::function<void()>& work) {
    Samples times;
    for ([[maybe_unused]] auto _ : state) {
        const Stopwatch watch;
        work();
        times.add(watch.seconds());
    }
    // Asked for after the loop, so that a first measurement of the floor falls outside the timed
    // work.
    state.counters["x floor"] = times.median() / theFloor().frame;
}

void measureFrames(benchmark::State& state, test::TestRig& rig, const std::function<void()>& change) {
    engine::Renderer& renderer = rig.renderer();
    int drawCalls = 0;
    const auto frame = [&] {
        change();
        rig.stepFrame();
        if (!renderer.render(engine::Director::getInstance())) return;
        // Waits until the GPU is done, or the stopwatch would miss drawing still queued.
        glFinish();
        drawCalls = std::max(drawCalls, renderer.getStats().drawCalls);
    };
    frame();
    // Forgets the untimed first frame, so the maximum covers measured frames only.
    drawCalls = 0;
    measure(state, frame);
    state.counters["draw calls"] = drawCalls;
}

}  // namespace moonharbor::bench
