/*
 * Masks the seats of revealed idiots when the ballot opens, and sends a pick as the tie-break or
 * the ordinary message, depending on phase_.
 */
#include "modules/room/ui/phase/VoteUI.h"

#include "core/net/Network.h"

namespace moonharbor {

void VoteUI::init() {
    BaseOpUI::init();

    for (SeatUI& seat : seats_) {
        const std::optional<std::string> id = seat.getPlayerId();
        if (id && PlayerData::getInstance().isExplicitIdiot(*id)) seat.setSelect(true);
    }
}

// Replaces the base check instead of narrowing it, so isCanSelectPlayerVote alone decides.
bool VoteUI::checkCanSelect(const std::string& playerId) const {
    return PlayerData::getInstance().isCanSelectPlayerVote(playerId);
}

void VoteUI::sendPick(const std::string& playerId, int op) {
    if (isPKVoting()) {
        Network::sendMsg(CGRoomPkVoting{.id = playerId, .op = op});
    } else {
        Network::sendMsg(CGRoomVoting{.id = playerId, .op = op});
    }
}

}  // namespace moonharbor
