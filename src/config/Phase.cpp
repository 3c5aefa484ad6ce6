/*
 * Converts phases to and from their wire names by searching GameStateConfig. Any mode's table
 * would give the same answers, since keys and ids do not vary by mode.
 */
#include "config/Phase.h"

#include <algorithm>

#include "config/GameStateConfig.h"
#include "config/Table.h"

namespace moonharbor {

std::string_view phaseKey(Phase phase) {
    const GameState* row = findRow(GameStateConfig, phase);
    return row ? row->key : "";
}

Phase phaseFromKey(std::string_view key) {
    const auto row = std::ranges::find(GameStateConfig, key, &GameState::key);
    return row != GameStateConfig.end() ? row->stateId : Phase::UNKNOWN;
}

Phase phaseFromId(int id) {
    const GameState* row = findRow(GameStateConfig, id);
    return row ? row->stateId : Phase::UNKNOWN;
}

}  // namespace moonharbor
