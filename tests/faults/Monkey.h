// A player without a plan: taps, drags, holds, cancels, presses keys and types, all by the throw of his dice.
#pragma once

#include "devserver/game/Dice.h"
#include "support/client/ClientRig.h"

namespace moonharbor::test {

class Monkey {
public:
    Monkey(ClientRig& rig, std::uint64_t seed) : rig_(rig), dice_(seed) {}

    /// One gesture and at least one frame. His finger may stay down afterwards.
    void act();

    /// Lifts that finger.
    void letGo();

private:
    void tap();
    void tapTwiceInAFrame();
    void drag();
    void hold();
    void touchWithSecondFinger();
    void pressBackKey();
    void type();
    void resizeWindow();
    void leaveForAMoment();

    /// At a button, at anything else that takes touches, or anywhere in or just outside the window.
    Vec2 aim();
    float between(float low, float high) { return static_cast<float>(dice_.between(low, high)); }

    ClientRig& rig_;
    devserver::Dice dice_;
    bool holding_ = false;
};

}  // namespace moonharbor::test
