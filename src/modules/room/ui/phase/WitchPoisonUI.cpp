/*
 * Turns a pick into the poison message; BaseOpUI decides who can be picked.
 */
#include "modules/room/ui/phase/WitchPoisonUI.h"

#include "core/net/Network.h"

namespace moonharbor {

void WitchPoisonUI::sendPick(const std::string& playerId, int op) {
    Network::sendMsg(CGRoomActionWitchPoison{.id = playerId, .op = op});
}

}  // namespace moonharbor
