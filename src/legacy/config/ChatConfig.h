// How often a player may speak in each chat channel, in the order of the channel types.
#pragma once

#include <array>

namespace moonharbor::legacy {

struct ChatRule {
    int chatType;
    int interval;  // seconds between two lines
    int times;     // lines a day; 0 is no limit
};

inline constexpr std::array<ChatRule, 3> ChatConfig{{{1, 2, 0}, {2, 0, 0}, {3, 0, 0}}};

}  // namespace moonharbor::legacy
