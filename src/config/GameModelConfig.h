// The rules that differ from one room mode to the next.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "config/RoomDefine.h"
#include "config/Table.h"

namespace moonharbor {

/// Whom the wolves must kill to win.
enum class WolfGoal { AllGood = 0, GodsOrVillagers };

struct GameModel {
    RoomModel modId;
    std::string_view key;
    bool show;  // a dead player's card is shown to everyone
    bool pk;
    bool polic;  // a sheriff is elected
    WolfGoal win;
    std::span<const RoomDefine::CardMix> modelCard;
    std::string_view mark;
};

/// Read it with findRow(GameModelConfig, model).
extern const std::array<GameModel, 4> GameModelConfig;

}  // namespace moonharbor
