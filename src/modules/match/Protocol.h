// The messages of matching, from the lobby and again after a game.
#pragma once

#include "config/RoomDefine.h"
#include "wire/Message.h"

namespace moonharbor {

struct CGMatchStart {
    RoomModel roomModel{};
    WIRE_MESSAGE(CGMatchStart, roomModel)
};

struct GCMatchResult {
    RoomModel roomModel{};
    int cnt = 0;                    // players matched so far
    int imputedTime = 0;            // expected seconds
    std::vector<std::string> list;  // their ids
    WIRE_MESSAGE(GCMatchResult, roomModel, cnt, imputedTime, wire::Id{list})
};

struct CGMatchCancle {
    WIRE_MESSAGE(CGMatchCancle)
};

struct GCMatchCancle {
    std::string name;  // who cancelled
    WIRE_MESSAGE(GCMatchCancle, name)
};

struct GCMatchRoomEnter {
    int id = 0;
    RoomModel model{};
    WIRE_MESSAGE(GCMatchRoomEnter, id, model)
};

using MatchProtocol =
    wire::Module<CGMatchStart, GCMatchResult, CGMatchCancle, GCMatchCancle, GCMatchRoomEnter>;

}  // namespace moonharbor
