// Who talks and who hears, phase by phase.
#pragma once

#include <string>

#include "config/Phase.h"
#include "config/RoomDefine.h"

namespace moonharbor::RoomRules {

/// The phases in which players take turns to speak: the day's speeches and both kinds of last words.
constexpr bool isTalkInTurns(Phase phase) {
    return phase == Phase::SPEECH || phase == Phase::LAST_WORDS_BE_KILL || phase == Phase::LAST_WORDS_BE_VOTE;
}

/// Whether a microphone that is open when the phase begins stays open.
constexpr bool keepsMicOpen(Phase phase) {
    return isTalkInTurns(phase) || phase == Phase::GAME_END;
}

/// By night only the wolves hear each other.
constexpr bool mayListen(Phase phase, CARD_TYPE card) {
    if (phase == Phase::ACTION) return card == CARD_TYPE::Wolf;
    return keepsMicOpen(phase) || phase == Phase::PK_SPEECH;
}

/// The length of a tie-break speech, which its message does not carry; a dropped player's is cut short.
int pkSpeechSeconds(const std::string& speaker);

}  // namespace moonharbor::RoomRules
