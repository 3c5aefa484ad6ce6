// The limit of the friend list. The server enforces it; the client only shows it.
#pragma once

namespace moonharbor::legacy {

struct FriendRule {
    /// How the server picks the players that it recommends.
    struct Condition {
        int num, lv, range, active, ft;
    };

    int index;
    int numMax;
    Condition condition;
};

inline constexpr FriendRule FriendConfig{
    .index = 1, .numMax = 300, .condition = {.num = 4, .lv = 10, .range = 6, .active = 1, .ft = 10000}};

}  // namespace moonharbor::legacy
