// The request that starts giving flowers to another player.
#pragma once

#include "wire/Message.h"

namespace moonharbor::legacy {

struct CGFlowerGiveOpen {
    std::string target;  // a name from the chat, an index from a team card
    int fromType = 0;    // a FLOWER_FROM_TYPE of FlowerDefine
    WIRE_MESSAGE(CGFlowerGiveOpen, target, fromType)
};

}  // namespace moonharbor::legacy
