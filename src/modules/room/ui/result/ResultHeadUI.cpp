/*
 * Draws one seat of the result page from the player record copied in at construction. refreshData
 * sets the seat number, the role plate and the death mask in turn, and setDeadState adds the
 * avatar only for a player who counts as alive. The avatar's id is looked up in the current roster
 * by seat, not taken from the record.
 */
#include "modules/room/ui/result/ResultHeadUI.h"

#include <fmt/core.h>

#include "modules/room/ui/FaceClip.h"

namespace moonharbor {
namespace {

constexpr float kDrop = 18;  // the role's plate hangs below the portrait

}  // namespace

ResultHeadUI::ResultHeadUI(Player player)
    : BaseUI("res/room/gameResult/ResultHeadSkin", {"res/room/gameResult/ResultHead-0.plist"}),
      data_(std::move(player)) {
    // Seat 7 gives Head7, the name by which attachTo finds a head already in place.
    name = fmt::format("Head{}", pos_);
}

void ResultHeadUI::attachTo(Control& parent) {
    if (parent.getChild(name)) return;

    const Size room = parent.getContentSize();
    setAnchorPoint(0.5f, 0.5f);
    setPosition(room.width / 2, room.height / 2 - kDrop);
    parent.addChild(share(*this));
}

void ResultHeadUI::refreshData() {
    setPosNumber(true);
    setBottomIdenity(data_.card.value_or(CARD_TYPE::Hidden));
    // Having fled outranks the recorded death, and a record without a death state counts as alive.
    setDeadState(data_.playing == PLAYING_TYPE::FLED ? DEAD_TYPE::OutDead
                                                     : data_.dead.value_or(DEAD_TYPE::ALIVE));
}

void ResultHeadUI::setPosNumber(bool visible) {
    // The style picks both the group and the picture in it: the viewer's own seat 3 shows my3,
    // another player's shows other3.
    const std::string_view style = PlayerData::getInstance().getMyPlayerData().pos == pos_ ? "my" : "other";
    Control& seatNum = child("seatNum");
    seatNum.setVisible(visible);
    showOnly(seatNum, style);
    showOnly(seatNum.child(style), fmt::format("{}{}", style, pos_));
}

void ResultHeadUI::setBottomIdenity(CARD_TYPE card) {
    showOnly(child("identityView"), fmt::format("identity{}", RoomCommon::ID2UINAME(card)));
}

void ResultHeadUI::setDeadState(DEAD_TYPE dead) {
    showOnly(child("seatMask"), RoomCommon::deathMaskName(dead));
    if (dead == DEAD_TYPE::ALIVE) showPlayer();
}

void ResultHeadUI::showPlayer() {
    const PlayerPtr player = PlayerData::getInstance().getPlayerByPos(pos_);
    if (!player || seat_.getChild(FaceClip::kName)) return;
    seat_.addChild(make<FaceClip>(player->id, seat_, seat_.child<DisplayObject>("emptyBg")));
}

void ResultHeadUI::removePlayer() {
    seat_.removeChildByName(FaceClip::kName);
}

}  // namespace moonharbor
