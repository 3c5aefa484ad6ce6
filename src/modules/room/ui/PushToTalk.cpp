#include "modules/room/ui/PushToTalk.h"

#include <utility>

#include "core/net/Network.h"
#include "core/ui/Button.h"
#include "core/voice/VoiceManager.h"
#include "modules/room/Protocol.h"

namespace moonharbor {

PushToTalk::PushToTalk(Button& button) : button_(button) {
    button_.addEventListener(Event::TouchEvent, &PushToTalk::onTouch, this);
}

void PushToTalk::setVisible(bool visible) {
    if (!visible) release();
    if (!held_) button_.setState(State::Normal);
    button_.setVisible(visible);
}

void PushToTalk::onTouch(const TouchRecord& touch) {
    switch (touch.etype) {
        case Event::Touch_began: return press();
        case Event::Touch_ended:
        case Event::Touch_out:
        case Event::Touch_cancelled: return release();
        default: return;
    }
}

void PushToTalk::press() {
    if (std::exchange(held_, true)) return;
    Network::sendMsg(CGRoomSpeechBegin{});
    VoiceManager::getInstance().voiceOpenMic();
}

void PushToTalk::release() {
    if (!std::exchange(held_, false)) return;
    button_.setState(State::Normal);
    Network::sendMsg(CGRoomSpeechOver{});
    VoiceManager::getInstance().voiceCloseMic();
}

}  // namespace moonharbor
