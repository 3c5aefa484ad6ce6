// This machine's floor: the time a bare 540 x 960 window takes to blend four full-screen textures, with
// nothing of the engine involved. Every figure is printed beside it, so that machines can be compared.
#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace moonharbor::test {
class TestRig;
}

namespace moonharbor::bench {

struct Floor {
    double start;   // seconds from the start of its process to the end of its first frame
    double frame;   // seconds
    double memory;  // megabytes at the peak
};

/// Measured on first use, as the medians of several processes.
const Floor& theFloor();

/// Times `work` by the wall clock, and adds the column "x floor": its median over the floor's.
void measure(benchmark::State& state, const std::function<void()>& work);

/// Times whole frames of the rig's run: `change`, a step, and drawing to the last pixel. Adds the columns
/// "x floor" and "draw calls". Loading pictures and compiling shaders is left out.
void measureFrames(benchmark::State& state, test::TestRig& rig, const std::function<void()>& change);

}  // namespace moonharbor::bench
