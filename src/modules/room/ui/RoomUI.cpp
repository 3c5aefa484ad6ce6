/*
 * Builds the frame of the room screen and keeps what belongs to no single pop-up: background, day
 * counter, night music, clock and voice polling. The routing code calls in here on each phase, and
 * diurnalChange compares the new phase with lastId_, which it updates at its end. Pop-ups and the
 * vote record are held weakly, since the control tree owns them and they may close themselves.
 * Leaving is split: quitRoom empties the shared stores, and the caller tells the server and
 * changes the scene.
 */
#include "modules/room/ui/RoomUI.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "audio/SoundManager.h"
#include "core/base/Stage.h"
#include "core/ui/Label.h"
#include "core/ui/LabelAtlas.h"
#include "core/utils/DateTools.h"
#include "core/voice/VoiceManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/scene/ClippingNode.h"
#include "modules/room/GameData.h"
#include "modules/room/ui/OperationUI.h"
#include "modules/room/ui/QuitRoomUI.h"
#include "modules/room/ui/SettingRoomUI.h"
#include "modules/room/ui/display/DisplayAreaUI.h"

namespace moonharbor {
namespace {

constexpr int kNightTracks = 4;

// The order of the tests decides: an opening phase is caught before night and day are asked, and
// whatever is none of the three shows the game-over picture.
std::string_view phasePicture(Phase phase) {
    if (isOpening(phase)) return "gameStart";
    if (isNight(phase)) return "infoNight";
    return isDay(phase) ? "infoDay" : "gameOver";
}

}  // namespace

RoomUI::RoomUI() : BaseSceneUI("res/room/RoomSkin", {"res/room/Room-0.plist"}) {}

RoomUI* RoomUI::current() {
    Scene* scene = Stage::getInstance().getCurrentScene();
    return scene ? dynamic_cast<RoomUI*>(&scene->getUI()) : nullptr;
}

void RoomUI::init() {
    VoiceManager::getInstance().voiceInit();
    BaseSceneUI::init();
}

void RoomUI::initUI() {
    showOnly(child("topView.phoneInfo"), "phoneTime");
    for (const char* unused : {"bottomView.bottomBg", "topView.btnInfo", "topView.viewer"}) {
        child<DisplayObject>(unused).setVisible(false);
    }
    operationUI_ = make<OperationUI>();
    child("bottomView").addChild(operationUI_);
    buildDayCounter();
    buildDisplayArea();
}

void RoomUI::buildDayCounter() {
    Control& topView = child("topView");
    atlas_ = make<LabelAtlas>("number01", Size{340, 50});
    // A placeholder until the first phase arrives, when diurnalChange writes the real number or
    // blanks it.
    atlas_->setString("1");
    atlas_->setPosition(topView.getContentSize().width / 2,
                        topView.child("info").getContentSize().height - 30);
    topView.addChild(atlas_);
}

void RoomUI::buildDisplayArea() {
    Control& videoView = child("videoView");
    // The background picture of the video view serves as the stencil, so the display area shows
    // only within its shape.
    const auto clip =
        std::make_shared<engine::ClippingNode>(videoView.child<DisplayObject>("videoBg").sharedNode());
    clip->setAlphaThreshold(0);
    displayAreaUI_ = make<DisplayAreaUI>();
    clip->addChild(displayAreaUI_->sharedNode());
    videoView.node().addChild(clip);
}

template <class Dialog>
void RoomUI::openDialog() {
    // A second click while the dialog is open adds nothing. These dialogs bypass refreshPop, so
    // they leave the current pop-up in place.
    if (!getChildByType<Dialog>()) addChild(make<Dialog>());
}

void RoomUI::initUIEvent() {
    child("topView.more").addEventListener(Event::Click, &RoomUI::openDialog<QuitRoomUI>, this);
    child("topView.setting").addEventListener(Event::Click, &RoomUI::openDialog<SettingRoomUI>, this);
    addEventListener(Event::Frame, &RoomUI::onFrame, this);
    openTimer();
}

void RoomUI::addStage() {
    trace("room {} is shown", GameData::getInstance().getGameData().id);
}

void RoomUI::clear() {
    // The display area hangs in the tree only as a node and not as a child control, so it is
    // cleared by name here.
    displayAreaUI_->clear();
    BaseSceneUI::clear();
}

void RoomUI::onFrame() {
    VoiceManager::getInstance().voicePoll();
    // Its text can change only with the second, and looking up the time zone's rules is not free.
    if (const std::time_t now = DateTools::getTime(); std::exchange(clockShownAt_, now) != now)
        child<Label>("topView.phoneInfo.phoneTime").setString(DateTools::getCurrTimeMinute(now));
}

// Tells how long the frame listener can wait. Pending voice work needs the very next frame;
// otherwise the clock sets the pace: with second 100 shown and the time at 100.25, the answer is
// 0.75. The initial -1 gives a negative difference, which is raised to 0, so the clock is drawn at
// once.
double RoomUI::secondsUntilFrameListenersWork() const {
    if (VoiceManager::getInstance().hasVoicePollWork()) return 0;
    return std::max(static_cast<double>(clockShownAt_ + 1) - WallClock::getInstance().seconds(), 0.);
}

void RoomUI::refreshPop(const ControlPtr& ui) {
    removeVoteRecord();
    // Showing the current pop-up again must stop here, or the next line would remove the very
    // control that is being shown.
    if (popUI_.is(ui.get())) return;
    if (const auto last = popUI_.lock()) last->removeFromParent();
    popUI_ = ui;
    addChild(ui);
}

void RoomUI::removeVoteRecord() {
    if (const auto record = voteRecordUI_.lock()) record->removeFromParent();
}

void RoomUI::diurnalChange(const PhaseRecord& phase) {
    // An unknown phase also leaves lastId_ alone, so later comparisons still see the last real
    // phase.
    if (phase.id == Phase::UNKNOWN) return;

    // A game ends in the light in which it was decided.
    const bool dark = isNight(phase.id == Phase::GAME_END ? lastId_ : phase.id);
    showOnly(child("background"), dark ? "night" : "day");
    showOnly(child("topView.info"), phasePicture(phase.id));
    // phase.arg2 is shown as the count only by night and by day; in the opening and at the end the
    // counter is blank.
    atlas_->setString(isNight(phase.id) || isDay(phase.id) ? std::to_string(phase.arg2) : "");
    playNightMusic(phase.id);
    // Stored last, because the choice of light above still needs the previous phase.
    lastId_ = phase.id;
}

// The wolves get silence while they confer.
void RoomUI::playNightMusic(Phase phase) {
    const bool conferring =
        phase == Phase::ACTION && PlayerData::getInstance().getMyRoomCard() == CARD_TYPE::Wolf;
    if (!isNight(phase) || conferring) return RoomCommon::stopMusic();
    // A night has several phases; a track that is already playing runs on through them instead of
    // being drawn anew.
    if (SoundManager::getInstance().isMusicPlaying()) return;
    RoomCommon::playMusic(fmt::format("night_bgm_{}", Random::getInstance().between(0, kNightTracks - 1)));
}

void RoomUI::reset() {
    PlayerData& roster = PlayerData::getInstance();
    roster.resetRoomReady();
    roster.setSeerList({});
    displayAreaUI_->reset();
}

// The seat that the player has taken may not know him yet, and the one he has left still does.
void RoomUI::refreshSeatUI(const std::string& id) {
    // A player who moved from seat 3 to seat 5 has pos 5 in the roster, while seat 3 still answers
    // to his id, so both are drawn again.
    const std::optional<int> pos = PlayerData::getInstance().getPlayerById(id).pos;
    for (SeatUI& seat : seats_) {
        if (seat.getPos() == pos || seat.getPlayerId() == id) seat.refreshData();
    }
}

void RoomUI::endRematch() {
    // The flag falls before the redraw, so that the seats and the bar are drawn for a room that is
    // no longer matching.
    GameData::getInstance().setIsGo(false);
    displayAreaUI_->removeRoomMatch();
    seats_.refreshAll();
    operationUI_->updateReadyButton();
}

void RoomUI::quitRoom() {
    PlayerData::getInstance().clearData();
    VoiceManager::getInstance().voiceQuit();

    GameData& store = GameData::getInstance();
    store.clearCache();
    store.setIsGo(false);
    // Join data left behind could make onRoomActionSeerRet take the verdicts in the next room for
    // replayed ones and show no result.
    store.setOnlineJoinData({});
}

}  // namespace moonharbor
