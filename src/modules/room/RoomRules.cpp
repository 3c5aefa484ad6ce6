/*
 * Gives a tie-break speaker who is offline three seconds, and an online one the PK_SPEECH time
 * that GameData holds.
 */
#include "modules/room/RoomRules.h"

#include "modules/room/GameData.h"
#include "modules/room/PlayerData.h"

namespace moonharbor::RoomRules {

int pkSpeechSeconds(const std::string& speaker) {
    constexpr int kOfflineSeconds = 3;
    if (!PlayerData::getInstance().isOnline(speaker)) return kOfflineSeconds;
    return GameData::getInstance().getGameProcessDt(Phase::PK_SPEECH);
}

}  // namespace moonharbor::RoomRules
