// The phases of a game. The server names each by a key (a text) and by an id (the enumerator's value).
#pragma once

#include <string_view>

namespace moonharbor {

enum class Phase {
    UNKNOWN = 0,
    GAME_BEGIN,
    SELECT_CARD,
    SHOW_CARD,
    NIGHT_BEGIN,
    ACTION,
    WITCH_USE_ANTIDOTE,
    WITCH_USE_POISON,
    DAY_BEGIN,
    SHERIFF_START,
    SHERIFF_SPEECH,
    SHERIFF_VOTING,
    SHERIFF_RESULT,
    NIGHT_RESULT,
    HUNTER_BE_KILL,
    LAST_WORDS_BE_KILL,
    SPEECH,
    VOTING,
    VOTING_RESULT,
    PK_SPEECH,
    PK_VOTING,
    PK_VOTING_RESULT,
    HUNTER_BE_VOTE,
    IDIOT_BE_VOTE,
    LAST_WORDS_BE_VOTE,
    GAME_END,
};

inline constexpr int kPhaseCount = static_cast<int>(Phase::GAME_END);

constexpr bool isOpening(Phase phase) {
    return phase >= Phase::GAME_BEGIN && phase < Phase::NIGHT_BEGIN;
}

constexpr bool isNight(Phase phase) {
    return phase >= Phase::NIGHT_BEGIN && phase < Phase::DAY_BEGIN;
}

constexpr bool isDay(Phase phase) {
    return phase >= Phase::DAY_BEGIN && phase < Phase::GAME_END;
}

/// The phase's key on the wire, such as "night_begin"; empty for UNKNOWN.
std::string_view phaseKey(Phase phase);

/// UNKNOWN when the key or id names no phase.
Phase phaseFromKey(std::string_view key);
Phase phaseFromId(int id);

}  // namespace moonharbor
