// Drives whichever run of the engine is current, on a stepped clock. Whoever owns the run builds it from
// setup() and then calls collectErrors().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/engine/Screenshot.h"
#include "support/engine/TempDir.h"

namespace moonharbor::test {

inline constexpr double kFrameDelay = 1. / 60;

class TestRig {
public:
    TestRig();

    /// Fails the test when errors are left unclaimed.
    ~TestRig();

    /// The built resources, the temporary directory, a 540 x 960 frame and the stepped wall clock.
    engine::EngineSetup setup();
    const TempDir& tempDir() const { return tempDir_; }

    /// Unix time; at first 21:00 local time on 1 June 2024.
    double wallTime() const { return wallTime_; }
    void setWallTime(double seconds) { wallTime_ = seconds; }

    /// Runs whole frames until `seconds` have passed, on the wall clock too.
    void step(double seconds);
    void stepFrame(double delay = kFrameDelay);

    /// A press and release at one point, through the Director.
    void tapAt(Vec2 designPoint);

    /// The graphics context is made on first use.
    engine::Renderer& renderer();

    /// The scene as it stands, without a step: what an action (even one of no length), a timer or a frame
    /// listener is to change shows after stepFrame().
    Screenshot capture();
    void saveScreen(const std::string& name);

    /// Makes the rig the current Director's error handler.
    void collectErrors();
    void addError(const std::string& error) { errors_.push_back(error); }

    /// Claims the errors reported since the last call.
    std::vector<std::string> errors();

private:
    struct Graphics;

    TempDir tempDir_;
    double wallTime_;
    std::vector<std::string> errors_;
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace moonharbor::test
