// Takes in the messages of matching: for the matching screen in the lobby, and for a rematch in the room.
#pragma once

#include "modules/match/Protocol.h"

namespace moonharbor {

class MatchEventHandler {
public:
    static void onGCMatchResult(const GCMatchResult& message);
    static void onGCMatchCancle(const GCMatchCancle& message);
    static void onGCMatchRoomEnter(const GCMatchRoomEnter& message);
};

}  // namespace moonharbor
