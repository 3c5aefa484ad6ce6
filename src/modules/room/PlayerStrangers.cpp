// The players named outside the room, which the roster keeps a few of. A source of its own, because clang's
// analyzer follows each call into what the source defines, and nearly every change to the roster comes here.
#include <algorithm>
#include <utility>

#include "modules/room/PlayerData.h"

namespace moonharbor {

void PlayerData::noteStranger(const std::string& id) {
    if (isMe(id)) return;
    std::erase(strangers_, id);
    strangers_.push_back(id);
    if (strangers_.size() <= kStrangersKept) return;

    const std::string oldest = std::move(strangers_.front());
    strangers_.pop_front();
    forgetStranger(oldest);
}

// One who has taken a free seat since he was named stays.
void PlayerData::forgetStranger(const std::string& id) {
    const PlayerPtr player = findPlayer(id);
    const bool aloneInSeat =
        player && isSeated(*player) && std::ranges::none_of(roster_, [&](const auto& entry) {
            const auto& [other, holder] = entry;
            return other != id && holder->pos == player->pos && (isMe(other) || !isStranger(other));
        });
    if (aloneInSeat) return;

    roster_.erase(id);
    readyFlags_.erase(id);
    seerMarks_.erase(id);
}

}  // namespace moonharbor
