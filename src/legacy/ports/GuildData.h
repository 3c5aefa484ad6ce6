// What the screens know of the player's guild.
#pragma once

#include <string_view>

#include "legacy/ports/PlayerFields.h"

namespace moonharbor::legacy {

namespace GuildDefine {
inline constexpr int GUILD_LEADER = 1;
}

class GuildData : public Service<GuildData> {
public:
    /// The text to show, also for a player without a guild.
    static std::string_view getGuildName() {
        const auto& player = PlayerFields::getInstance();
        if (player.guildId <= 0) return "暂无公会";
        return player.guildName;
    }

    int getGuildPos() const { return pos_; }
    void setGuildPos(int pos) { pos_ = pos; }

private:
    int pos_ = 0;
};

}  // namespace moonharbor::legacy
