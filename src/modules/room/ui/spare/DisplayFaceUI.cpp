/*
 * Shows either one player's face with a role tab, or a group of wolves in slots under a countdown.
 * showPlayer chooses by the number of ids, and the two wolf views differ only in the slot names
 * and holder they pass to showWolves. That restarts the countdown and fills each slot in the order
 * of the ids. Old faces are removed before new ones are added, so the panel can be refilled at
 * will.
 */
#include "modules/room/ui/spare/DisplayFaceUI.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/ui/Label.h"
#include "core/ui/Progress.h"
#include "engine/action/Actions.h"
#include "modules/room/GameData.h"
#include "modules/room/ui/BaseUI.h"
#include "modules/room/ui/FaceClip.h"

namespace moonharbor {
namespace {

std::string seatText(const Player& player) {
    return isSeated(player) ? std::to_string(seatNumber(player)) : "";
}

/// Null empties the slot.
void fillSlot(Control& slot, Control& holder, const Player* wolf) {
    // The old face goes before the early return below, so that a slot left without a wolf does not
    // keep it.
    holder.removeChildByName(FaceClip::kName);
    slot.child<DisplayObject>("speaking").setVisible(false);
    slot.child("posTab").setVisible(wolf != nullptr);
    slot.child("mask").setVisible(wolf && wolf->dead != DEAD_TYPE::ALIVE);
    if (!wolf) return;

    slot.child<Label>("posTab.posNum").setString(seatText(*wolf));
    showOnly(slot.child("mask"), wolf->playing == PLAYING_TYPE::IN_ROOM ? "dead" : "offline");
    // The clip's background is found by the slot's name: leftTop uses the holder's leftTopBg.
    holder.addChild(make<FaceClip>(wolf->id, slot, holder.child<DisplayObject>(slot.name + "Bg")));
}

}  // namespace

DisplayFaceUI::DisplayFaceUI()
    : Control("res/room/displayFace/DisplayFaceSkin", {"res/room/displayFace/DisplayFace.plist"}) {}

void DisplayFaceUI::showPlayer(const PlayerIds& idList) {
    switch (idList.size()) {
        case 1: return showOnePlayer(idList.front());
        // Two wolves share the view for three: index 2 is past the end of the list, so the bottom
        // slot gets null and is emptied.
        case 2:
        case 3: return showWolf3(idList);
        case 4: return showWolf4(idList);
        default: return;
    }
}

void DisplayFaceUI::showOnePlayer(const std::string& id) {
    Control& view = child("videoView");
    showOnly(*this, view.name);
    for (const char* pane :
         {"countDown", "boardView", "otherTitleView", "loactionView", "videoJumpRoleView"}) {
        view.child<DisplayObject>(pane).setVisible(false);
    }

    PlayerData& roster = PlayerData::getInstance();
    const Player& player = roster.getPlayerById(id);
    const CARD_TYPE card = roster.getRoomCard(player);
    view.child<Label>("posTabView.posTabNum").setString(seatText(player));
    // Wolf cards share the posTabWerewolf tab; other cards pick theirs by the card's own name.
    showOnly(view.child("posTabView.posTabRole"),
             fmt::format("posTab{}", PlayerData::isWolf(card) ? "Werewolf" : RoomCommon::ID2UINAME(card)));

    Control& holder = view.child("bgview");
    holder.removeChildByName(FaceClip::kName);
    holder.addChild(make<FaceClip>(id, view, view.child<DisplayObject>("videoViewMask")));
}

void DisplayFaceUI::showWolf3(const PlayerIds& idList) {
    showWolves(child("wolf3link"), std::array{"left", "right", "bottom"}, "bgview", idList);
}

void DisplayFaceUI::showWolf4(const PlayerIds& idList) {
    showWolves(child("wolf4link"), std::array{"leftTop", "rightTop", "leftBottom", "rightBottom"}, "viewbg",
               idList);
}

void DisplayFaceUI::showWolves(Control& view, std::span<const char* const> slots, const char* holder,
                               const PlayerIds& idList) {
    showOnly(*this, view.name);
    startCountDown(view.child("countDown"));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Control& slot = view.child(slots[i]);
        fillSlot(slot, slot.child(holder),
                 i < idList.size() ? &PlayerData::getInstance().getPlayerById(idList[i]) : nullptr);
    }
}

void DisplayFaceUI::startCountDown(Control& countDown) {
    // A negative remainder counts as zero: the label then reads 0S and no timer is started.
    const int seconds = std::max(GameData::getInstance().getGameProcessDt(Phase::ACTION), 0);

    Progress& ring = countDown.child<Progress>("cdIcon");
    ring.stopAllActions();
    ring.runAction(engine::actions::progressFromTo(seconds, 0, 100));

    // The closure carries its own count. With 5 seconds left, the direct call below writes 5S and
    // leaves 4 for the timer's first tick, so the direct call has to come before the timer is
    // started.
    auto tick = [&label = countDown.child<Label>("countDownText"), left = seconds]() mutable {
        label.setString(fmt::format("{}S", left--));
    };
    tick();
    // Done even when no new timer follows, since the earlier one would go on writing its old count
    // into the same label.
    delTimer(cdTimer_);
    if (seconds > 0) cdTimer_ = addTimer(tick, 1, seconds, this);
}

}  // namespace moonharbor
