/*
 * Ties a sound to the picker: init starts it after the base set-up, and clear stops it before the
 * base clears.
 */
#include "modules/room/ui/phase/HunterOpUI.h"

#include "core/net/Network.h"

namespace moonharbor {

void HunterOpUI::init() {
    BaseOpUI::init();
    sound_.play("room/pump_shotgun.mp3");
}

void HunterOpUI::sendPick(const std::string& playerId, int op) {
    Network::sendMsg(CGRoomActionHunterShoot{.id = playerId, .op = op});
}

void HunterOpUI::clear() {
    sound_.stop();
    BaseOpUI::clear();
}

}  // namespace moonharbor
