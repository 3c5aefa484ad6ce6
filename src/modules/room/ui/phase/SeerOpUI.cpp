#include "modules/room/ui/phase/SeerOpUI.h"

#include "core/net/Network.h"

namespace moonharbor {
namespace {

bool isKnownToSeer(const std::string& id) {
    const PlayerData& roster = PlayerData::getInstance();
    return roster.isMe(id) || roster.getSeerCard(id);
}

}  // namespace

void SeerOpUI::init() {
    BaseOpUI::init();
    sound_.play("room/seer_act.mp3");

    // A revealed card is masked as a hint only: she may still examine its player.
    for (SeatUI& seat : seats_) {
        const Player* player = seat.getPlayer();
        if (player && (isKnownToSeer(player->id) || player->show == 1)) seat.setSelect(true);
    }
}

bool SeerOpUI::checkCanSelect(const std::string& playerId) const {
    return BaseOpUI::checkCanSelect(playerId) && !isKnownToSeer(playerId);
}

void SeerOpUI::sendPick(const std::string& playerId, int op) {
    Network::sendMsg(CGRoomActionSeer{.id = playerId, .op = op});
}

void SeerOpUI::clear() {
    sound_.stop();
    BaseOpUI::clear();
}

}  // namespace moonharbor
