// What the earlier game knows of the player beyond the session's record. Whoever changes a field raises
// MasterRefresh on the session afterwards.
#pragma once

#include <string>

#include "engine/base/Service.h"

namespace moonharbor::legacy {

class PlayerFields : public Service<PlayerFields> {
public:
    int lv = 1;  // of the team
    int exp = 0;
    int bodyId = 1;
    int guildId = 0;  // 0 without a guild
    std::string guildName;
    int renameCnt = 0;
    int flowerCount = 0;
    int skillRage = 0;
    int skillAssist = 0;
};

}  // namespace moonharbor::legacy
