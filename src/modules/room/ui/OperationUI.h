// The bar along the bottom of the room: push-to-talk and pass during my turn, ready or rematch after the
// game, and a notice once I am dead. It also opens and closes the microphone and the speaker by phase.
#pragma once

#include <optional>
#include <string>

#include "audio/SoundManager.h"
#include "modules/room/PhaseRecord.h"
#include "modules/room/Protocol.h"
#include "modules/room/ui/BaseUI.h"
#include "modules/room/ui/PushToTalk.h"

namespace moonharbor {

class OperationUI : public BaseUI {
public:
    OperationUI();

    /// Fills the left slot again; it is empty during a game, and while the room is matching again.
    void updateReadyButton();

    void clear() override;

protected:
    void initUI() override;
    void initUIEvent() override;
    void addNotification() override;

private:
    enum class BarState { Nonspeaking, Dead, SpeakingAndPass, SpeakingAndReady, SpeakingAndMatch };

    void setState(BarState state);
    void updateReadyAndMatchButton();
    std::string_view leftButton() const;

    void onPass();
    void onReady();
    void onMatch();

    void onGameProcess(const PhaseRecord& phase);
    void onRoomSpeech(const GCRoomSpeech& speech) { beginTurn(speech.id, speech.dt); }
    void onRoomLastWord(const GCRoomLastWord& words) { beginTurn(words.id, words.dt); }
    void onRoomPKSpeech(const GCRoomPkSpeech& speech);
    void onRoomSpeechEnd(const GCRoomSpeechEnd& end) { endTurnOf(end.id); }
    void onRoomPKSpeechEnd(const GCRoomPkSpeechEnd& end) { endTurnOf(end.id); }
    void onRoomActionWolfKillRet() { setState(BarState::Nonspeaking); }
    void onRoomEndInfo();
    void onRoomReady(const GCRoomReady& ready);
    void onRosterChanged();

    void beginTurn(const std::string& speaker, int seconds);
    void endTurnOf(const std::string& speaker);
    void endMyTurn();
    void onCountDown();
    void stopCountDown();

    PushToTalk speak_;
    BarState state_ = BarState::Nonspeaking;
    int countDownTime_ = 0;  // seconds left of my turn
    Timer cdTimer_;
    bool isPlayingCDMusic_ = false;
    std::optional<SoundHandle> soundHandler_;  // of the warning; absent while effects are switched off
};

}  // namespace moonharbor
