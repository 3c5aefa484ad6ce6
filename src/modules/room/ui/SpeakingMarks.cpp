/*
 * Turns the room's speech messages into marks on the seats, where all the visible state is kept. A
 * message that opens a turn starts the speaker's countdown and stops those of other seats, and one
 * that closes it clears the speaker's seat alone. Microphone messages touch only the voice
 * display. beginPhase sweeps leftover marks away when a phase without turns begins.
 */
#include "modules/room/ui/SpeakingMarks.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/RoomRules.h"

namespace moonharbor {

void SpeakingMarks::addNotification() {
    using namespace GAME_MSG_EVENT;
    GameManager& bus = GameManager::getInstance();
    bus.takeOver(ROOM_SPEECH, &SpeakingMarks::onRoomSpeech, this);
    bus.takeOver(ROOM_LAST_WORD, &SpeakingMarks::onRoomLastWord, this);
    bus.takeOver(ROOM_PK_SPEECH, &SpeakingMarks::onRoomPKSpeech, this);
    bus.takeOver(ROOM_SPEECH_END, &SpeakingMarks::onRoomSpeechEnd, this);
    bus.takeOver(ROOM_PK_SPEECH_END, &SpeakingMarks::onRoomPKSpeechEnd, this);
    bus.takeOver(ROOM_SPEECH_BEGIN, &SpeakingMarks::onRoomSpeechBegin, this);
    bus.takeOver(ROOM_SPEECH_OVER, &SpeakingMarks::onRoomSpeechOver, this);
}

void SpeakingMarks::removeNotification() {
    GameManager::getInstance().removeEventListeners(this);
}

void SpeakingMarks::beginPhase(Phase phase) {
    if (RoomRules::isTalkInTurns(phase)) return;
    for (SeatUI& seat : seats_) {
        seat.setTalked(false);
        // ACTION leaves the voice bars as they are, though the talked marks still go.
        if (phase != Phase::ACTION) seat.speakVoiceVisible(false);
    }
}

void SpeakingMarks::onRoomSpeech(const GCRoomSpeech& speech) {
    // A dropped player's short turn is drawn as a whole ring, not as the last sliver of a full one.
    const std::optional<int> maximum = speech.isOnline == 1 ? std::optional(speech.dt) : std::nullopt;
    for (SeatUI& seat : seats_) {
        // Fetches the record if the seat holds none yet, which getPlayerId would not do.
        const Player* player = seat.getPlayer();
        const bool speaks = player && player->id == speech.id;
        // The speaker takes part whatever fate is shown; the others do so only while shown as
        // alive.
        const bool takesPart = speaks || (player && shownFate(*player) == DEAD_TYPE::ALIVE);
        seat.setTalked(takesPart);
        if (!takesPart) continue;
        // For the others this only stops a ring left from an earlier turn. With a dt of 5 and an
        // isOnline of 1, the speaker's ring starts full, as 5 of 5; measured against a configured
        // 60 it would start at 9.
        seat.speakCountDown(speaks, speech.dt, maximum);
        // Coloured for the speaker and the seat numbers in the list, grey for the others who take
        // part.
        seat.setTalkedIconGray(speaks || std::ranges::count(speech.list, seat.getPos()) > 0);
    }
}

void SpeakingMarks::onRoomLastWord(const GCRoomLastWord& words) {
    GameData& store = GameData::getInstance();
    const Phase phase = store.getGameProcess().value_or(PhaseRecord{}).id;
    // If the phase has no configured length, the message's own seconds serve as the maximum and
    // the ring starts full.
    countDownOnly(words.id, words.dt, store.getConfiguredDt(phase).value_or(words.dt));
}

void SpeakingMarks::onRoomPKSpeech(const GCRoomPkSpeech& speech) {
    if (const auto pos = PlayerData::getInstance().getPlayerById(speech.id).pos) {
        Common::showRoomMsg("PK发言，%d号玩家发言", *pos);
    }
    // The seconds come from the room's rules for this player, and the empty maximum makes the seat
    // measure them against a full speech.
    countDownOnly(speech.id, RoomRules::pkSpeechSeconds(speech.id), {});
}

// The wolves see each other talk on their picker; here it would give them away.
void SpeakingMarks::onRoomSpeechBegin(const GCRoomSpeechBegin& begin) {
    if (!GameData::getInstance().isAction()) showVoice(begin.id, true);
}

void SpeakingMarks::countDownOnly(const std::string& speaker, int seconds, std::optional<int> maximum) {
    // Going over all the seats stops the previous speaker's ring in the same pass. The talked
    // marks are left alone.
    for (SeatUI& seat : seats_) {
        seat.speakCountDown(seat.getPlayerId() == speaker, seconds, maximum);
    }
}

void SpeakingMarks::endTurn(const std::string& speaker) {
    // A speaker whom no seat shows is passed over.
    if (SeatUI* seat = seats_.getSeatById(speaker)) {
        seat->speakCountDown(false);
        seat->setTalked(false);
    }
}

void SpeakingMarks::showVoice(const std::string& speaker, bool visible) {
    if (SeatUI* seat = seats_.getSeatById(speaker)) seat->speakVoiceVisible(visible);
}

}  // namespace moonharbor
