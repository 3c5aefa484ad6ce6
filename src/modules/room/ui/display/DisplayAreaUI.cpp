/*
 * Follows the phase messages: onGameProcess picks a handler, which as a rule sets the scenery
 * through stateBegin and then a tip and a countdown. Speech and last-word messages put up the
 * speaker's figure and hide the gate until the next stateBegin. Tip, countdown and figure are
 * separate, so changing one leaves the other two as they were. Layers own what is added to them;
 * the gate and the speaker's number are kept for reuse.
 */
#include "modules/room/ui/display/DisplayAreaUI.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/ui/Image.h"
#include "core/ui/Label.h"
#include "core/utils/Common.h"
#include "engine/base/Random.h"
#include "modules/face/ui/PlayerFaceUI.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/ui/RoomMatchUI.h"
#include "modules/room/ui/display/DisplayInfoUI.h"
#include "modules/room/ui/display/DisplayTopUI.h"
#include "modules/room/ui/result/GameEndInfoUI.h"

namespace moonharbor {
namespace {

constexpr float kSpeakerDrop = 80;
constexpr float kSpeakerShrink = 1.2f;

}  // namespace

DisplayAreaUI::DisplayAreaUI()
    : BaseUI("res/room/displayArea/DisplayAreaSkin",
             {"res/room/displayArea/DisplayArea-0.plist", "res/room/displayArea/DisplayArea-1.plist"}),
      timeTips_(child<Label>("timeTips")) {}

// Called from the member initialisers in the header, so it may use only the base class and members
// declared earlier. The layers are added in the order of their declaration, which puts
// recordPanel_ after doorPanel_ and so the start tip in front of the gate.
Control& DisplayAreaUI::addLayer(const std::string& layerName) {
    const Size size = getContentSize();
    return addChild(Common::createControl(layerName, size.width, size.height));
}

void DisplayAreaUI::init() {
    BaseUI::init();

    // The other tips lie behind the gate; this copy shows in front of it.
    const Image& gameStart = child<Image>("tipsView.gameStart");
    const auto start = make<Image>(gameStart.getSkin());
    // The name by which setTopTips finds the copy; in tipsView the same picture is called
    // "gameStart".
    start->name = "start";
    // The copy is no longer a child of tipsView, so that view's own offset has to be added.
    start->setPosition(child("tipsView").getPosition() + gameStart.getPosition());
    recordPanel_.addChild(start);

    setTopTips({});
    GameData::getInstance().setGameRejoinKey();
    openTimer();
}

void DisplayAreaUI::addNotification() {
    BaseUI::addNotification();
    GameManager& bus = GameManager::getInstance();
    bus.takeOver(GAME_MSG_EVENT::GAME_PROCESS_MSG, &DisplayAreaUI::onGameProcess, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_SPEECH, &DisplayAreaUI::onRoomSpeech, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_LAST_WORD, &DisplayAreaUI::onRoomLastWord, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_GO, &DisplayAreaUI::onRoomGo, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_END_INFO, &DisplayAreaUI::onRoomEndInfo, this);
}

void DisplayAreaUI::onGameProcess(const PhaseRecord& phase) {
    switch (phase.key) {
        case Phase::GAME_BEGIN: return process_game_begin();
        case Phase::SELECT_CARD:
        case Phase::SHOW_CARD: return setTopTips({});
        case Phase::NIGHT_BEGIN: return process_night_begin(phase.arg2);
        case Phase::ACTION: return process_action(phase.arg1);
        case Phase::WITCH_USE_ANTIDOTE: return process_witch_use_antidote(phase.arg1);
        case Phase::WITCH_USE_POISON: return process_witch_use_poison(phase.arg1);
        case Phase::DAY_BEGIN: return process_day_begin();
        case Phase::HUNTER_BE_KILL:
        case Phase::HUNTER_BE_VOTE: return process_hunter_be_kill(phase.arg1);
        // Passing 0 also stops a countdown left over from an earlier phase.
        case Phase::VOTING: return process_voting(0);  // the day's ballot has only its own clock
        case Phase::PK_VOTING: return process_voting(phase.arg1);
        case Phase::VOTING_RESULT: return process_voting_result();
        case Phase::GAME_END: return removePlayer();
        default: return;
    }
}

void DisplayAreaUI::process_game_begin() {
    setTopTips("start");
    // The handle is emptied first, so a banner is sent out only once, and lock() covers one that
    // has already been removed.
    if (const auto banner = std::exchange(roomMatchUI_, {}).lock()) banner->animationOut();
    // Day 0 counts as the opening of a game, so the gate is built here if there is none yet.
    door(false, 0);
}

void DisplayAreaUI::process_night_begin(int day) {
    // The table of the previous game stays up until the first night begins.
    endinfoPanel_.removeAllChildren();
    door(true, day);
    stateBegin(Scenery::Night);
    setTopTips("nightbegin");
}

void DisplayAreaUI::process_action(int seconds) {
    stateBegin(Scenery::Night);
    PlayerData& roster = PlayerData::getInstance();
    const CARD_TYPE card = roster.getMyRoomCard();
    const bool acts = card == CARD_TYPE::Wolf || card == CARD_TYPE::Seer || card == CARD_TYPE::Guard;
    // Living wolves, seers and guards get neither a tip nor a countdown from here. Everyone else
    // does, including dead players who held one of these cards.
    if (acts && roster.isMyAlive()) return setTopTips({});
    normalAction(seconds);
}

void DisplayAreaUI::normalAction(int seconds) {
    constexpr std::array kTips{"wolftips", "seer", "guard"};
    const bool guardKnown = !PlayerData::getInstance().getPlayerByType(CARD_TYPE::Guard).empty();
    // A random tip does not give away which role is acting. The upper bound reaches "guard", at
    // index 2, only if the roster lists a guard.
    setTopTips(kTips.at(static_cast<std::size_t>(Random::getInstance().between(0, guardKnown ? 2 : 1))));
    startCountDown(seconds);
}

bool DisplayAreaUI::beginWitchTurn() {
    stateBegin(Scenery::Night);
    PlayerData& roster = PlayerData::getInstance();
    const bool mine = roster.getMyRoomCard() == CARD_TYPE::Witch && roster.isMyAlive();
    setTopTips(mine ? "daywaitting" : "witchsave");
    return mine;
}

// The others see one countdown across both of the witch's decisions.
void DisplayAreaUI::process_witch_use_antidote(int seconds) {
    if (beginWitchTurn()) return;
    const int poison = GameData::getInstance().getConfiguredDt(Phase::WITCH_USE_POISON).value_or(0);
    // With 20 seconds here and 15 configured for the poison, the countdown starts at 35. The
    // seconds are capped before the addition, so a huge value ends at the largest int instead of
    // overflowing.
    startCountDown(std::min(seconds, std::numeric_limits<int>::max() - poison) + poison);
}

void DisplayAreaUI::process_witch_use_poison(int seconds) {
    if (beginWitchTurn()) return;
    // If the joint countdown from the antidote is still running, it is left to finish; a new one
    // starts only when none is left.
    if (cd_ == 0) startCountDown(seconds);
}

void DisplayAreaUI::process_day_begin() {
    stopCountDown();
    stateBegin(Scenery::Day);
    setTopTips("daybegin");
}

void DisplayAreaUI::process_hunter_be_kill(int seconds) {
    stateBegin(Scenery::Day);
    // The hunter gets the daytime scenery, but no tip or countdown from here.
    if (PlayerData::getInstance().getMyRoomCard() == CARD_TYPE::Hunter) return;
    setTopTips("hunter");
    startCountDown(seconds);
}

void DisplayAreaUI::process_voting(int seconds) {
    stateBegin(Scenery::Day);
    setTopTips("votebegin");
    startCountDown(seconds);
}

void DisplayAreaUI::process_voting_result() {
    // There is no stateBegin in this phase, so the scenery and the speaker stay as they are.
    setTopTips({});
    stopCountDown();
}

void DisplayAreaUI::onRoomGo() {
    // A repeated message replaces the banner instead of stacking a second one.
    removeRoomMatch();
    roomMatchUI_ = &addChild(make<RoomMatchUI>());
}

// By name, so that a banner on its way out goes too.
void DisplayAreaUI::removeRoomMatch() {
    removeChildByName("RoomMatch");
}

void DisplayAreaUI::onRoomEndInfo(const GCRoomEndInfo& end) {
    // A table already standing takes the new list, so a second message does not lay another over
    // it.
    if (auto* table = endinfoPanel_.getChildByType<GameEndInfoUI>()) return table->refreshData(end.list);
    endinfoPanel_.addChild(make<GameEndInfoUI>(end.list));
}

void DisplayAreaUI::setTopTips(std::string_view tip) {
    // The name is looked for in both places. "start" therefore clears the tips behind the gate,
    // and another tip hides the copy in front.
    showOnly(child("tipsView"), tip);
    showOnly(recordPanel_, tip);
}

void DisplayAreaUI::startCountDown(int seconds) {
    // The old timer must go first, or two of them would count cd_ down together.
    delTimer(cdTimer_);
    cd_ = std::max(seconds, 0);
    showCountDown();
    if (cd_ == 0) return;

    // Runs once a second, cd_ times, and so ends by itself at zero: 3 shows 3, 2, 1 and then an
    // empty text.
    cdTimer_ = addTimer(
        [this] {
            --cd_;
            showCountDown();
        },
        1, cd_, this);
}

void DisplayAreaUI::showCountDown() {
    timeTips_.setString(cd_ > 0 ? std::to_string(cd_) : "");
}

void DisplayAreaUI::stateBegin(Scenery scenery) {
    // Brings back the gate that showPlayer hid.
    if (topView_) topView_->setVisible(true);
    removePlayer();
    switchBg(scenery);
}

void DisplayAreaUI::switchBg(Scenery scenery) {
    child("aniBgView.night").setVisible(scenery == Scenery::Night);
    child("aniBgView.day").setVisible(scenery == Scenery::Day);
}

// The gate belongs to the opening of a game, so a later night builds none. It still opens one that a
// player who missed the first night has left closed.
void DisplayAreaUI::door(bool open, int day) {
    if (!topView_ && day <= 1) topView_ = &doorPanel_.addChild(make<DisplayTopUI>());
    // Can be asked every night, since a gate already in the wanted state ignores the call.
    if (topView_) topView_->doorAnimation(open);
}

void DisplayAreaUI::showPlayer(const std::string& id) {
    if (topView_) topView_->setVisible(false);
    // Takes off the previous speaker, so that figures do not pile up in the layer.
    removePlayer();

    engine::Node& figure = facePanel_.addChild(make<PlayerFaceUI>(id, *this)).faceNode();
    figure.setPosition(figure.getPosition() - Vec2{0, kSpeakerDrop});
    // The scale is divided, so the figure comes out at five sixths of its own size.
    figure.setScale(figure.getScale().x / kSpeakerShrink);

    // Built for the first speaker. removePlayer empties only facePanel_ and merely hides the
    // number, so this pointer stays good for later speakers.
    if (!displayInfo_) displayInfo_ = &infoPanel_.addChild(make<DisplayInfoUI>());
    displayInfo_->showNubmer(PlayerData::getInstance().getPlayerById(id));
}

void DisplayAreaUI::removePlayer() {
    facePanel_.removeAllChildren();
    if (displayInfo_) displayInfo_->hideNumber();
}

}  // namespace moonharbor
