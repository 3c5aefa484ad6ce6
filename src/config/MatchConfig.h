// The room modes as matching presents them: seats, names and rule hints.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/RoomDefine.h"
#include "config/Table.h"

namespace moonharbor {

struct MatchMode {
    RoomModel roomModel;
    int cnt;  // seats
    std::string_view modelName;
    std::string_view modelDesc;
    std::span<const std::string_view> tips;
    int imputedTime;  // expected seconds of matching, until the server gives its own figure
};

/// Read it with findRow(MatchConfig, model).
extern const std::array<MatchMode, 4> MatchConfig;

/// The seats of a room of that mode; twelve for an unknown mode.
int seatCount(RoomModel model);

}  // namespace moonharbor
