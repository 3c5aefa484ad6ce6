/*
 * Moves the current Director and the rig's own wall clock forward together, so that engine time
 * passes only as a test steps it. The engine reads that clock through the callback from setup(),
 * which captures the rig, so the rig must outlive every use of it. Errors gather in one list until
 * a test claims them. The graphics context is shared by all captures of one rig.
 */
#include "support/engine/TestRig.h"

#include <cmath>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/render/GlContext.h"

namespace moonharbor::test {
namespace {

using engine::Director;

constexpr Size kFrameSize{540, 960};

double firstEvening() {
    // Months count from 0, so 5 is June; -1 leaves it to mktime to find out whether summer time
    // applies.
    std::tm time{.tm_hour = 21, .tm_mday = 1, .tm_mon = 5, .tm_year = 2024 - 1900, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&time));
}

}  // namespace

struct TestRig::Graphics {
    engine::GlContext context{kFrameSize};
    engine::Renderer renderer;
};

TestRig::TestRig() : wallTime_(firstEvening()) {}

TestRig::~TestRig() {
    for (const std::string& error : errors_)
        ADD_FAILURE() << "unclaimed error: " << error;
}

engine::EngineSetup TestRig::setup() {
    return {.resourceRoot = programFolder(),
            .writablePath = tempDir_.path(),
            .frameSize = kFrameSize,
            .seed = 1,
            .wallClock = [this] { return wallTime_; }};
}

void TestRig::step(double seconds) {
    const double end = wallTime_ + seconds;
    // Rounds up to whole frames: 0.11 s is 6.6 frames and runs 7. The 1e-6 keeps a quotient that
    // lands a hair above a whole number from costing one frame more.
    const auto frames = static_cast<int>(std::ceil(seconds / kFrameDelay - 1e-6));
    for (int frame = 0; frame < frames; ++frame)
        stepFrame();

    // Summing frames onto a Unix time rounds; a whole number of seconds must not end just short.
    if (std::abs(wallTime_ - end) < kFrameDelay / 2) wallTime_ = end;
}

void TestRig::stepFrame(double delay) {
    // The clock moves first, so code that runs in this frame already reads the time at the frame's
    // end.
    wallTime_ += delay;
    Director::getInstance().step(delay);
}

void TestRig::tapAt(Vec2 designPoint) {
    Director::getInstance().handleTouch(engine::Touch::Phase::Began, designPoint);
    Director::getInstance().handleTouch(engine::Touch::Phase::Ended, designPoint);
}

engine::Renderer& TestRig::renderer() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>();
    return graphics_->renderer;
}

Screenshot TestRig::capture() {
    Director& director = Director::getInstance();
    // Braced values are evaluated from left to right, so the stats are read after the capture.
    return {renderer().capture(director), director.getPixelsPerUnit(), renderer().getStats()};
}

void TestRig::saveScreen(const std::string& name) {
    capture().save(name);
}

void TestRig::collectErrors() {
    Director::getInstance().setErrorHandler([this](const std::string& error) { addError(error); });
}

std::vector<std::string> TestRig::errors() {
    // Leaves the list empty, so claimed errors no longer fail the test in the destructor.
    return std::exchange(errors_, {});
}

}  // namespace moonharbor::test
