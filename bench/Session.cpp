#include "Session.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "modules/face/Face.h"
#include "modules/room/RoomCommon.h"
#include "modules/room/ui/FaceClip.h"

namespace moonharbor::bench {

Session::Session() {
    using enum CARD_TYPE;
    serve({.wait = 2,
           .deal = {Seer, Wolf, Human, Witch, Wolf, Human, Hunter, Wolf, Human, Guard, Wolf, Human}});
    clientSetup.engine.audioOutput = engine::AudioOutput::Device;
    renderer();

    // A frame is drawn as the next one begins, which is the one moment that every way of stepping passes.
    everyFrame = [this, stepServer = everyFrame](double delay) {
        drawFrame();
        stepServer(delay);
        sinceFrame_.restart();
    };
    enterLobby();

    // He looks at the screen four times a second, as looking costs time too.
    me.frameDelay = test::kFrameDelay;
    me.onFrame = [this] { step(0.25 - test::kFrameDelay); };
}

void Session::drawFrame() {
    const double updating = sinceFrame_.seconds();
    const bool drawn = renderer().render(engine::Director::getInstance()).has_value();
    if (drawn) glFinish();
    onFrame({updating, sinceFrame_.seconds() - updating, drawn});
}

void Session::enterLobby() {
    logInAs();
    step(1);
    if (shown("MainTip")) tap("MainTip.close");
    step(1);
}

bool Session::showsEditor() {
    return stage().isScene("face") && Face::getInstance().isReady && !shown("FaceLoading");
}

bool Session::showsTwelveAvatars() {
    if (!stage().isScene("room")) return false;
    for (int pos = 1; pos <= RoomCommon::ROOM_SEAT_LEN; ++pos) {
        if (!shown(fmt::format("seatView.Seat{}.{}", pos, FaceClip::kName))) return false;
    }
    return true;
}

}  // namespace moonharbor::bench
