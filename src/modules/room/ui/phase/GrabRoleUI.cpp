/*
 * Turns the server's offers into slots on the skin's role cards and keeps them in step with its
 * answers. refreshWithData fills slots_, which both message handlers then look through by card, so
 * an answer that arrives earlier finds no slot. A click sends a request and changes nothing on the
 * slot; onRoomSelectCard settles that request, and onRoomSelectCardRet updates the count of
 * claims.
 */
#include "modules/room/ui/phase/GrabRoleUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/net/Network.h"
#include "core/ui/Button.h"
#include "core/ui/Label.h"
#include "core/utils/Common.h"
#include "modules/master/Master.h"
#include "modules/room/GameManager.h"
#include "modules/room/RoomCommon.h"

namespace moonharbor {
namespace {

constexpr std::size_t kSlotCount = 3;
constexpr float kPairGap = 132;

// A balance equal to the fee passes: with a fee of 50, 50 diamonds send the request and 49 show
// the message.
void grab(const SelectCardData& offer) {
    if (Master::getInstance().getRmb() < offer.fee) return Common::showRoomMsg("钻石不足~(≧▽≦)/~啦啦啦");
    Network::sendMsg(CGRoomSelectCard{.card = offer.card});
}

}  // namespace

GrabRoleUI::GrabRoleUI() : BaseUI("res/room/grabRole/GrabRoleSkin", {"res/room/grabRole/GrabRole-0.plist"}) {}

void GrabRoleUI::init() {
    BaseUI::init();
    // Slot::fill shows a role card again for each offer, so a card without an offer stays hidden.
    hideChildren(child("view"));
    shadeRoom(*this);
    child("coin.addRmb").setVisible(false);
    child("coin.addMoney").setVisible(false);
    buildMoneyInfo();
}

void GrabRoleUI::addNotification() {
    BaseUI::addNotification();
    GameManager& bus = GameManager::getInstance();
    bus.takeOver(GAME_MSG_EVENT::ROOM_SELECT_CARD, &GrabRoleUI::onRoomSelectCard, this);
    bus.takeOver(GAME_MSG_EVENT::ROOM_SELECT_CARD_RET, &GrabRoleUI::onRoomSelectCardRet, this);
}

void GrabRoleUI::updateDuration(int leftTime) {
    child<Label>("grabTips.tips").setString(std::to_string(leftTime));
}

void GrabRoleUI::buildMoneyInfo() {
    const Master& master = Master::getInstance();
    child<Label>("coin.rmb").setString(std::to_string(master.getRmb()));
    child<Label>("coin.money").setString(std::to_string(master.getMoney()));
}

void GrabRoleUI::refreshWithData(const GCRoomSelectCardList& offers) {
    for (std::size_t i = 0; i < std::min(offers.list.size(), kSlotCount); ++i) {
        slots_.push_back({offers.list[i], child(fmt::format("view.role{}", i + 1))});
        slots_.back().fill();
    }
    // Three cards keep the skin's own layout, and with none there is nothing to centre.
    if (!slots_.empty() && slots_.size() < kSlotCount) centreSlots();
}

// `right` starts at minus the gap so that the first card lands at 0. Two cards of width 200 stand
// at 0 and 332 and end at 532; in a panel 1132 wide the view then moves to (1132 - 532) / 2 = 300.
void GrabRoleUI::centreSlots() {
    float right = -kPairGap;
    for (const Slot& slot : slots_) {
        slot.view.setPositionX(right + kPairGap);
        right = slot.view.getPositionX() + slot.view.getContentSize().width;
    }
    child("view").setPositionX((getContentSize().width - right) / 2);
}

const GrabRoleUI::Slot* GrabRoleUI::findSlot(CARD_TYPE card) const {
    const auto found = std::ranges::find(slots_, card, [](const Slot& slot) { return slot.offer.card; });
    return found == slots_.end() ? nullptr : &*found;
}

void GrabRoleUI::onRoomSelectCard(const GCRoomSelectCard& answer) {
    if (answer.ret != 0) {
        Common::showRoomMsg("已经被抢完");
        if (const Slot* slot = findSlot(answer.card)) slot->showSoldOut();
        return;
    }

    // One success ends the grab: the other slots lose their buttons, whatever their own counts.
    for (const Slot& slot : slots_) {
        if (slot.offer.card == answer.card) {
            slot.showWon();
            Common::showRoomMsg("抢夺成功O(∩_∩)O");
        } else {
            slot.close();
        }
    }
}

void GrabRoleUI::onRoomSelectCardRet(const GCRoomSelectCardRet& count) {
    const Slot* slot = findSlot(count.card);
    if (!slot) return;
    // At 3 of 3 the button is closed, and the text still moves on to 3/3.
    if (count.cnt >= slot->offer.maxCnt) slot->showSoldOut();
    slot->showTaken(count.cnt);
}

void GrabRoleUI::Slot::fill() const {
    view.setVisible(true);
    view.child<DisplayObject>("grabtips").setVisible(false);
    view.child<DisplayObject>("grabSuccess").setVisible(false);
    showOnly(view.child("roleCard"), fmt::format("card{}", RoomCommon::ID2UINAME(offer.card)));
    view.child<Label>("grab.coinNum").setString(std::to_string(offer.fee));
    // The handler owns a copy of the offer, since slots_ may move its elements when it grows.
    view.child<Button>("grab").addEventListener(Event::Click, [offer = offer] { grab(offer); });
    showTaken(0);
}

void GrabRoleUI::Slot::showTaken(int count) const {
    view.child<Label>("roleMessage").setString(fmt::format("{}/{}", count, offer.maxCnt));
}

void GrabRoleUI::Slot::close() const {
    Button& button = view.child<Button>("grab");
    // The pressed look alone would leave the button live, so touch is switched off as well.
    button.setState(State::Down);
    button.touchEnabled = false;
}

void GrabRoleUI::Slot::showSoldOut() const {
    close();
    view.child<DisplayObject>("grabtips").setVisible(true);
}

void GrabRoleUI::Slot::showWon() const {
    view.child("grab").setVisible(false);
    view.child<DisplayObject>("grabSuccess").setVisible(true);
}

}  // namespace moonharbor
