/*
 * Turns the touches on one button into a begin and an end message for the server, and opens and
 * closes the microphone with them. held_ joins the two sides: press and release each swap it and
 * return at once if nothing changed, so touches, hiding and clearing may overlap without a second
 * message.
 */
#include "modules/room/ui/PushToTalk.h"

#include <utility>

#include "core/net/Network.h"
#include "core/ui/Button.h"
#include "core/utils/Toasts.h"
#include "core/voice/VoiceManager.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "modules/room/Protocol.h"

namespace moonharbor {
namespace {

constexpr std::string_view kNoMicrophone = "没有找到麦克风，其他人听不到你";
constexpr double kNoMicrophoneQuietSeconds = 5;

}  // namespace

PushToTalk::PushToTalk(Button& button) : button_(button) {
    button_.addEventListener(Event::TouchEvent, &PushToTalk::onTouch, this);
}

void PushToTalk::setVisible(bool visible) {
    if (!visible) release();
    // With no press running the button returns to its normal look; a held one that is shown again
    // keeps its pressed look.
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
    if (VoiceManager::getInstance().voiceOpenMic() == TZ::VoiceResult::MicrophoneRefused) tellNoMicrophone();
}

// The button and the seat still show the press: the server hears of it, and the others see who holds it.
void PushToTalk::tellNoMicrophone() {
    const double now = WallClock::getInstance().seconds();
    // Told at 10 s, a refusal at 14.9 s stays silent and one at 15 s is shown. Silent refusals do
    // not extend the wait.
    if (toldNoMicrophoneAt_ && now - *toldNoMicrophoneAt_ < kNoMicrophoneQuietSeconds) return;
    toldNoMicrophoneAt_ = now;
    trace("told the player: {}", kNoMicrophone);
    Common::showRoomMsg(kNoMicrophone);
}

void PushToTalk::release() {
    if (!std::exchange(held_, false)) return;
    button_.setState(State::Normal);
    Network::sendMsg(CGRoomSpeechOver{});
    VoiceManager::getInstance().voiceCloseMic();
}

}  // namespace moonharbor
