// The full length of every phase, by room mode. The server sends the real length with each phase; screens
// use these to draw a countdown against a whole.
#pragma once

#include <array>
#include <string_view>

#include "config/Phase.h"
#include "config/RoomDefine.h"
#include "config/Table.h"

namespace moonharbor {

struct GameState {
    Phase stateId;
    std::string_view key;
    std::string_view mark;
    int dt;    // seconds
    int loop;  // how many days have this phase: 0 none (the opening), 1 the first, -1 all
};

/// One row for each phase; read it with findRow(table, phase).
using PhaseTable = std::array<GameState, kPhaseCount>;

extern const PhaseTable GameState1Config;
extern const PhaseTable GameState2Config;
extern const PhaseTable GameState3Config;

/// Lengths that belong to no mode.
extern const PhaseTable GameStateConfig;

/// Null for a mode without a table: the sheriff mode, and any unknown one.
const PhaseTable* getGameStateConfig(RoomModel model);

}  // namespace moonharbor
