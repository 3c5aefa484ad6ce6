/*
 * Marks last night's ward when it opens, refuses a tap on that seat, and waits for the server
 * before it closes. guardTargetId drives both the mark and the refusal.
 */
#include "modules/room/ui/phase/GuardOpUI.h"

#include "core/net/Network.h"
#include "core/utils/Common.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"

namespace moonharbor {

void GuardOpUI::init() {
    BaseOpUI::init();
    RoomCommon::playEffect("guard_act");

    const std::optional<std::string>& lastWard = GameData::getInstance().guardTargetId;
    if (SeatUI* seat = lastWard ? seats_.getSeatById(*lastWard) : nullptr) {
        seat->setSelect(true, SeatUI::Overlay::Guarded);
    }
}

void GuardOpUI::addNotification() {
    BaseOpUI::addNotification();
    GameManager::getInstance().takeOver(GAME_MSG_EVENT::ROOM_ACTION_GUARD_RET,
                                        &GuardOpUI::onRoomActionGuardRet, this);
}

bool GuardOpUI::checkCanSelect(const std::string& playerId) const {
    // Without an earlier ward guardTargetId is empty, which equals no id, so this half of the
    // check lets everyone through.
    return BaseOpUI::checkCanSelect(playerId) && GameData::getInstance().guardTargetId != playerId;
}

void GuardOpUI::sendPick(const std::string& playerId, int op) {
    Network::sendMsg(CGRoomActionGuard{.id = playerId, .op = op});
}

void GuardOpUI::onRoomActionGuardRet(const GCRoomActionGuardRet& answer) {
    if (!isSeated(PlayerData::getInstance().getPlayerById(answer.id))) return;
    if (answer.ret == 0) return removeFromParent();

    Common::showRoomMsg("昨晚已守");
    // After a refusal the picker stays open, so the icon and the stored pick are both dropped.
    if (SeatUI* seat = seats_.getSeatById(answer.id)) seat->setSelectedIcon(false);
    playerId_.reset();
}

}  // namespace moonharbor
