/*
 * Fills the game tab from its skin and answers its touches. `init` sets up the top bar, the cards
 * and their speech bubbles, and only then listens for frames, which drive the bubbles. One table,
 * `kCards`, feeds both card passes: `setupCards` goes by a card's mode to make it touchable, and
 * `setupSpeak` by its index to find its chatter. A touch either replaces the scene or lays a
 * further panel over the present one.
 */
#include "modules/master/ui/GameTapUI.h"

#include <array>

#include "core/base/Stage.h"
#include "core/ui/OneLine.h"
#include "core/utils/Common.h"
#include "engine/base/WallClock.h"
#include "modules/face/ui/FaceShowUI.h"
#include "modules/master/Master.h"
#include "modules/master/ui/Backdrop.h"
#include "modules/master/ui/MyInvite.h"
#include "modules/match/ui/SingleMatchUI.h"
#include "scene/FaceScene.h"
#include "scene/RechargeScene.h"

namespace moonharbor {
namespace {

// `setupSpeak` looks up `name` for every row, even one without a mode, so the skin needs a node
// for each. `head` is a child of that node and is looked up only when the card has a script.
struct ModeCard {
    int index;  // the key of its chatter
    const char* name;
    const char* head;
    std::optional<RoomModel> mode;  // absent while the mode is not open
    bool isLeft;                    // of its speech bubble
};

constexpr std::array kCards{
    ModeCard{1, "noviceModel", "noviceModelIcon", RoomModel::RoomModel6, true},
    ModeCard{2, "happyModel", "happyModelIcon", RoomModel::RoomModel10, false},
    ModeCard{3, "randomModel", "randomModelIcon", std::nullopt, true},
    ModeCard{4, "policModel", "policModelIcon", std::nullopt, true},
};

constexpr float kCardsTopSpace = 70;
constexpr float kAddTouchMargin = 40;
constexpr float kInviteTouchMargin = 24;

/// By the device's clock; the last minute counts in full.
bool isMatchingOpen() {
    constexpr int kOpens = 20 * 60;
    constexpr int kCloses = 22 * 60 + 30;
    const std::tm now = WallClock::getInstance().localTime();
    // Both ends are minutes since midnight, 1200 and 1350, so 22:30 is still open and 22:31, which
    // gives 1351, is closed. The test holds only for hours that do not run past midnight.
    const int minute = now.tm_hour * 60 + now.tm_min;
    return minute >= kOpens && minute <= kCloses;
}

void onHeadIconTouch() {
    Stage::getInstance().replaceScene(make<FaceScene>());
}

void onRecharge() {
    Stage::getInstance().replaceScene(make<RechargeScene>(Currency::Diamonds));
}

void onRechargeBySi() {
    Stage::getInstance().replaceScene(make<RechargeScene>(Currency::Silver));
}

}  // namespace

// The base class is constructed before the members, whose initialisers look up the top bar, the
// model and the head icon as children.
GameTapUI::GameTapUI()
    : LobbyTab("res/master/GameTapSkin", {"res/master/GameTap-0.plist", "res/master/GameTap-1.plist"}) {}

void GameTapUI::init() {
    fadeOrnaments(*this, "bg", 5);
    setupTopBar();
    setupCards();
    setupSpeak();
    addEventListener(Event::Frame, &GameTapUI::onFrame, this);
    openTimer();
}

void GameTapUI::showFace() {
    FaceShowUI::show(headIcon_);
}

// Here "rmb" is the diamonds and "money" the silver coins.
void GameTapUI::showMoney() {
    topBar_.child<Label>("coin.rmb").setString(Master::getInstance().getRmb());
    topBar_.child<Label>("coin.money").setString(Master::getInstance().getMoney());
}

void GameTapUI::setupTopBar() {
    showOnOneLine(topBar_.child<Label>("headPanel.nick"), Master::getInstance().getName());
    topBar_.child<Label>("headPanel.id").setVisible(false);
    topBar_.child<Label>("headPanel.idTips").setVisible(false);
    showMoney();

    headIcon_.touchEnabled = true;
    headIcon_.addEventListener(Event::Released, onHeadIconTouch);

    auto& invite = topBar_.child<Button>("myInvite");
    invite.adjustTouchBox(kInviteTouchMargin);
    invite.addEventListener(Event::Released, &GameTapUI::onMyInviteTouch, this);

    // Despite their names, "addMoney" lies in the diamond box and "addRmb" in the silver box.
    for (const auto& [path, handler] :
         {std::pair{"coin.addMoney", &onRecharge}, {"coin.addRmb", &onRechargeBySi}}) {
        auto& add = topBar_.child<Button>(path);
        add.adjustTouchBox(kAddTouchMargin);
        add.addEventListener(Event::Released, handler);
    }
}

void GameTapUI::setupCards() {
    auto& room = child<ScrollView>("room");
    room.child<Image9>("roomBg").setVisible(false);
    // The height reaches from the room's position to the top bar's, plus the top space. With the
    // bar at 900 and the room at 100 it is 870, so moving either in the skin changes it without an
    // edit here.
    room.setContentSize(
        {room.getContentSize().width, topBar_.getPositionY() - room.getPositionY() + kCardsTopSpace});
    room.setTopSpace(kCardsTopSpace);
    // The model leaves the tab to become the part that scrolls. `model_` is still used below and
    // in `setupSpeak`, so it must remain the same object under its new parent.
    room.setMoveNode(takeChild(model_));

    for (const ModeCard& card : kCards) {
        // A card without a mode gets no listener, which is why the handler may dereference the
        // mode unchecked. The handler keeps a reference to the row, and that outlives this loop
        // because `kCards` is static.
        if (!card.mode) continue;
        model_.child(card.name).addEventListener(
            Event::Released, [this, &card] { onMatch(*card.mode); }, this);
    }
}

void GameTapUI::setupSpeak() {
    for (const ModeCard& entry : kCards) {
        Control& card = model_.child(entry.name);
        card.child("speak").setVisible(false);
        for (const auto* badge : {"icon1", "icon2", "icon3"}) {
            card.child<Image>(badge).setVisible(entry.index == 1);
        }
        // Grey marks a missing script, not a missing mode. Opening a mode therefore takes both a
        // mode in `kCards` and a script for its index; with the mode alone the card would answer
        // touches but stay grey.
        if (const MatchSpeak* script = findMatchSpeak(entry.index)) {
            bubbles_.emplace_back(card, card.child<Image>(entry.head), entry.isLeft, *script);
        } else {
            card.child<Label>("tips").setVisible(false);
            card.shader(Shader::SHADER_TYPE_GRAY);
        }
    }
}

void GameTapUI::onFrame(const FrameRecord& frame) {
    for (SpeechBubble& bubble : bubbles_) {
        bubble.update(frame.delay);
    }
}

void GameTapUI::onMatch(RoomModel mode) {
    // Checked at the touch and not when the tab is built, so a tab left open follows the hours.
    // The matching panel goes to the current scene, whereas the invitation panel below is a child
    // of this tab.
    if (!isMatchingOpen()) return Common::showMsg("每天20:00-22:30开放");
    Stage::getInstance().currentScene().addChild(make<SingleMatchUI>(mode));
}

void GameTapUI::onMyInviteTouch() {
    addChild(make<MyInvite>());
}

}  // namespace moonharbor
