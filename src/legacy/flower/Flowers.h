// Starts giving flowers to another player.
#pragma once

#include <string>

#include "core/net/Network.h"
#include "core/utils/Toasts.h"
#include "legacy/config/FlowerDefine.h"
#include "legacy/flower/Protocol.h"
#include "legacy/ports/PlayerFields.h"

namespace moonharbor::legacy {

/// Below the level that it takes, tells the player so and answers false.
inline bool giveFlowers(std::string target, int fromType) {
    if (PlayerFields::getInstance().lv < FlowerDefine::FLOWER_LIMIT_LV) {
        Common::showMsg("战队等级达到%d级开启", FlowerDefine::FLOWER_LIMIT_LV);
        return false;
    }
    Network::sendMsg(CGFlowerGiveOpen{std::move(target), fromType});
    return true;
}

}  // namespace moonharbor::legacy
