/*
 * Runs the bar of buttons with which the player talks, passes, gets ready or starts a match.
 * Messages from the room's bus begin or end a turn, and setState then decides which buttons are
 * visible. During my own turn a one-second timer counts down and plays a warning near the end.
 * Phase changes also switch the microphone and the speaker by RoomRules. Pass, ready and match
 * only send messages, and leave the bar as it is.
 */
#include "modules/room/ui/OperationUI.h"

#include <algorithm>
#include <utility>

#include "core/net/Network.h"
#include "core/ui/Button.h"
#include "core/utils/Common.h"
#include "core/voice/VoiceManager.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/PlayerData.h"
#include "modules/room/RoomRules.h"

namespace moonharbor {
namespace {

constexpr int kWarningSeconds = 5;

bool amIDead() {
    const std::optional<DEAD_TYPE> dead = PlayerData::getInstance().getMyPlayerData().dead;
    // An absent value compares as less than any cause of death, so it does not count as dead; nor
    // does a cause outside this range.
    return dead >= DEAD_TYPE::WolfKill && dead <= DEAD_TYPE::WolfBomb;
}

bool amIReady() {
    const PlayerData& roster = PlayerData::getInstance();
    return roster.getRoomReady(roster.getMyPlayerId());
}

}  // namespace

OperationUI::OperationUI()
    : BaseUI("res/room/operation/OperationSkin", {"res/room/operation/Operation-0.plist"}),
      speak_(child<Button>("speak")) {}

void OperationUI::initUI() {
    hideChildren(*this);
    // Hiding the bar's children does not reach this one inside "dead", which would appear as soon
    // as setState shows its parent.
    child("dead.btnDeadInput").setVisible(false);
    setState(BarState::Nonspeaking);
    openTimer();
}

void OperationUI::initUIEvent() {
    child("pass").addEventListener(Event::Click, &OperationUI::onPass, this);
    child("ready").addEventListener(Event::Click, &OperationUI::onReady, this);
    child("readyCancel").addEventListener(Event::Click, &OperationUI::onReady, this);
    child("match").addEventListener(Event::Click, &OperationUI::onMatch, this);
}

void OperationUI::addNotification() {
    using namespace GAME_MSG_EVENT;
    // The base call drops this piece's listeners, so it has to come before the new ones are added.
    BaseUI::addNotification();
    GameManager& bus = GameManager::getInstance();
    bus.takeOver(GAME_PROCESS_MSG, &OperationUI::onGameProcess, this);
    bus.takeOver(ROOM_SPEECH, &OperationUI::onRoomSpeech, this);
    bus.takeOver(ROOM_LAST_WORD, &OperationUI::onRoomLastWord, this);
    bus.takeOver(ROOM_PK_SPEECH, &OperationUI::onRoomPKSpeech, this);
    bus.takeOver(ROOM_SPEECH_END, &OperationUI::onRoomSpeechEnd, this);
    bus.takeOver(ROOM_PK_SPEECH_END, &OperationUI::onRoomPKSpeechEnd, this);
    bus.takeOver(ROOM_ACTION_WOLF_KILL_RET, &OperationUI::onRoomActionWolfKillRet, this);
    bus.takeOver(ROOM_END_INFO, &OperationUI::onRoomEndInfo, this);
    bus.takeOver(ROOM_READY, &OperationUI::onRoomReady, this);
    bus.takeOver(PLAYER_INFO_UPDATE, &OperationUI::onRosterChanged, this);
    bus.takeOver(ROOM_QUIT, &OperationUI::onRosterChanged, this);
    bus.takeOver(ROOM_GO, &OperationUI::updateReadyButton, this);
}

void OperationUI::clear() {
    speak_.release();
    stopCountDown();
    BaseUI::clear();
}

void OperationUI::setState(BarState state) {
    const bool silent = state == BarState::Nonspeaking;
    // Only silence turns into Dead: a dead player whose turn it is still gets the speak and pass
    // buttons.
    state_ = silent && amIDead() ? BarState::Dead : state;

    speak_.setVisible(!silent);
    child("pass").setVisible(state_ == BarState::SpeakingAndPass);
    child("dead").setVisible(state_ == BarState::Dead);
    updateReadyButton();
    if (silent) VoiceManager::getInstance().voiceCloseMic();
}

void OperationUI::updateReadyAndMatchButton() {
    const PlayerData& roster = PlayerData::getInstance();
    // leftButton treats the two states alike, and picks the button by ownership and readiness.
    setState(roster.isRoomOwner() && !roster.isFullSeat() ? BarState::SpeakingAndMatch
                                                          : BarState::SpeakingAndReady);
}

void OperationUI::updateReadyButton() {
    const std::string_view shown = leftButton();
    for (const std::string_view button : {"ready", "readyCancel", "match"}) {
        child(button).setVisible(button == shown);
    }
}

std::string_view OperationUI::leftButton() const {
    const bool afterGame = state_ == BarState::SpeakingAndReady || state_ == BarState::SpeakingAndMatch;
    if (!afterGame || GameData::getInstance().getIsGo()) return {};
    if (PlayerData::getInstance().isRoomOwner()) return "match";
    return amIReady() ? "readyCancel" : "ready";
}

void OperationUI::onPass() {
    if (GameData::getInstance().isPKSpeech()) {
        Network::sendMsg(CGRoomPkSpeechEnd{});
    } else {
        Network::sendMsg(CGRoomSpeechEnd{});
    }
}

void OperationUI::onReady() {
    // Both ready buttons come here, so the current state decides: 1 asks to be ready and 0 takes
    // it back.
    if (!PlayerData::getInstance().isRoomOwner()) Network::sendMsg(CGRoomReady{amIReady() ? 0 : 1});
}

void OperationUI::onMatch() {
    if (!PlayerData::getInstance().isAllReady()) return Common::showRoomMsg("有人未准备");
    Network::sendMsg(CGRoomGo{});
}

void OperationUI::onGameProcess(const PhaseRecord& phase) {
    using enum Phase;
    constexpr std::array kSilencing{GAME_BEGIN, NIGHT_BEGIN, ACTION, VOTING, PK_VOTING};
    if (phase.key == UNKNOWN) return;
    if (std::ranges::count(kSilencing, phase.key) > 0) setState(BarState::Nonspeaking);

    VoiceManager& voice = VoiceManager::getInstance();
    // This can close the microphone without touching the buttons: PK_SPEECH is not in kSilencing,
    // yet it begins with the microphone closed and the speaker open.
    if (!RoomRules::keepsMicOpen(phase.key)) voice.voiceCloseMic();
    if (RoomRules::mayListen(phase.key, PlayerData::getInstance().getMyRoomCard())) {
        voice.voiceOpenSpeaker();
    } else {
        voice.voiceCloseSpeaker();
    }
}

void OperationUI::onRoomPKSpeech(const GCRoomPkSpeech& speech) {
    beginTurn(speech.id, RoomRules::pkSpeechSeconds(speech.id));
}

// A turn still counting down would take the buttons away again when it ran out.
void OperationUI::onRoomEndInfo() {
    stopCountDown();
    updateReadyAndMatchButton();
}

void OperationUI::onRoomReady(const GCRoomReady& ready) {
    if (PlayerData::getInstance().isMe(ready.id)) updateReadyAndMatchButton();
}

void OperationUI::onRosterChanged() {
    if (GameData::getInstance().isGameEnd()) updateReadyAndMatchButton();
}

void OperationUI::beginTurn(const std::string& speaker, int seconds) {
    // Someone else's turn also ends mine, even if no end message came for it.
    if (!PlayerData::getInstance().isMe(speaker)) return endMyTurn();

    // Without this, a second message for the same turn would leave the old timer running and count
    // two seconds at a time.
    stopCountDown();
    countDownTime_ = std::max(seconds, 0);
    cdTimer_ = addTimer(&OperationUI::onCountDown, 1, kForever, this);
    setState(BarState::SpeakingAndPass);
}

void OperationUI::endTurnOf(const std::string& speaker) {
    if (PlayerData::getInstance().isMe(speaker)) endMyTurn();
}

void OperationUI::endMyTurn() {
    stopCountDown();
    setState(BarState::Nonspeaking);
}

void OperationUI::onCountDown() {
    --countDownTime_;
    // The exchange lets the warning start once per turn: with 60 seconds at the 55th tick, with 3
    // at the first.
    if (countDownTime_ <= kWarningSeconds && !std::exchange(isPlayingCDMusic_, true)) {
        soundHandler_ = SoundManager::getInstance().playSound("room/10sec_countdown.mp3");
    }
    // A turn of 3 seconds counts 2, 1, 0, -1, so it ends on the fourth tick; one of 0 ends on the
    // first.
    if (countDownTime_ < 0) endMyTurn();
}

void OperationUI::stopCountDown() {
    delTimer(cdTimer_);
    isPlayingCDMusic_ = false;
    // Emptying the handle keeps a later call from stopping the same sound twice.
    if (const auto warning = std::exchange(soundHandler_, {})) SoundManager::getInstance().stopSound(warning);
}

}  // namespace moonharbor
