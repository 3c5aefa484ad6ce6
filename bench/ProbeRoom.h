// A twelve-seat room against the tests' scripted server, which sends whatever it is given: the place where
// the probes of a hostile server play.
#pragma once

#include <GLES2/gl2.h>

#include "support/room/RoomTest.h"

namespace moonharbor::bench {

struct ProbeRoom : test::RoomTest {
    void TestBody() override {}

    /// Seated as the seer, with the room drawn once.
    void sit() {
        enterRoom(CARD_TYPE::Seer, RoomModel::RoomModel12);
        step(1);
        drawFrame();
    }

    void drawFrame() {
        stepFrame();
        renderer().render(engine::Director::getInstance());
        glFinish();
    }
};

}  // namespace moonharbor::bench
