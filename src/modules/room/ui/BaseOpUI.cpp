/*
 * Turns taps on seats into pick messages. A tap has to pass checkCanSelect, moves the icon to the
 * tapped seat, and reaches onSeatClickCallback, which by default updates playerId_ and calls the
 * subclass's sendPick. Taps have no effect until init has wired the seats.
 */
#include "modules/room/ui/BaseOpUI.h"

#include <fmt/core.h>

#include "core/ui/Button.h"
#include "core/ui/Label.h"
#include "core/utils/Common.h"

namespace moonharbor {

BaseOpUI::BaseOpUI(PickKind kind)
    : BaseUI("res/room/vote/VoteSkin", {"res/room/vote/Vote-0.plist"}),
      speak_(child<Button>("speak")),
      kind_(kind) {}

void BaseOpUI::init() {
    BaseUI::init();
    showOnly(child("title"), fmt::format("{}Title", typeName(kind_)));
    for (SeatUI& seat : seats_) {
        seat.addEventListener(
            Event::Released, [this, &seat] { onSeatClick(seat); }, this);
    }
    shadeRoom(*this);
    setTopTips({});
    speak_.setVisible(false);
}

void BaseOpUI::updateDuration(int leftTime) {
    child<Label>("topTipsView.topTipsText").setString(leftTime);
}

void BaseOpUI::setTopTips(std::string_view tip) {
    showOnly(child("tipsView"), tip);
}

bool BaseOpUI::checkCanSelect(const std::string& playerId) const {
    return PlayerData::getInstance().isCanSelectPlayer(playerId);
}

void BaseOpUI::onSeatClick(SeatUI& seat) {
    const std::optional<std::string> id = seat.getPlayerId();
    // A refused tap leaves the current pick and its icon as they were.
    if (!id || !checkCanSelect(*id)) return;

    for (SeatUI& other : seats_) {
        other.setSelectedIcon(&other == &seat, kind_);
    }
    selectedGrid_ = &seat;
    onSeatClickCallback(seat, *id);
}

// A changed pick replaces the old one on the server, so the old one is not withdrawn.
void BaseOpUI::onSeatClickCallback(SeatUI& seat, const std::string& id) {
    // The first tap on a player sends op 1; the same tap again empties playerId_, sends op 0 and
    // takes off the icon that onSeatClick has just put on.
    const bool picks = playerId_ != id;
    playerId_ = picks ? std::optional(id) : std::nullopt;
    seat.setSelectedIcon(picks, kind_);
    sendPick(id, picks ? 1 : 0);
}

void BaseOpUI::onConfirmClick() {
    if (!selectedGrid_) return Common::showRoomMsg("请先选择");
    onSeatConfirmClick(*selectedGrid_);
}

void BaseOpUI::onQuitClick() {
    removeFromParent();
    onQuitClickCallback();
}

void BaseOpUI::clear() {
    speak_.release();
    BaseUI::clear();
}

}  // namespace moonharbor
