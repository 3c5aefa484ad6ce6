// What each role is called, what it plays for and what it can do.
#pragma once

#include <array>
#include <string_view>

#include "config/RoomDefine.h"
#include "config/Table.h"

namespace moonharbor {

struct CardDesc {
    CARD_TYPE id;
    std::string_view desc;
    std::string_view goal1;  // the winning goal in room modes 1, 2 and 3
    std::string_view goal2;
    std::string_view goal3;
    std::string_view skill;
};

/// Read it with findRow(CardDescConfig, card).
extern const std::array<CardDesc, 7> CardDescConfig;

}  // namespace moonharbor
