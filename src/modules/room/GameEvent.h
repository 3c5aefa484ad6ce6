// The channels of the room's event bus. Most carry the message that caused them, and are raised once the
// roster and the phase store have taken it in.
#pragma once

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/base/EventDispatcher.h"
#include "modules/room/PhaseRecord.h"
#include "modules/room/Protocol.h"

namespace moonharbor {
namespace GameEvent {

using GAME_PROCESS_EVENT = Phase;

namespace GAME_MSG_EVENT {

#define ROOM_CHANNEL(name, Record)          \
    inline constexpr Channel<Record> name { \
        "GAME_MSG_EVENT." #name             \
    }

ROOM_CHANNEL(GAME_PROCESS_MSG, PhaseRecord);
ROOM_CHANNEL(PLAYER_INFO_UPDATE, std::vector<std::string>);  // the ids of the changed records
ROOM_CHANNEL(ROOM_SELECT_CARD_LIST, GCRoomSelectCardList);
ROOM_CHANNEL(ROOM_SELECT_CARD, GCRoomSelectCard);
ROOM_CHANNEL(ROOM_SELECT_CARD_RET, GCRoomSelectCardRet);
ROOM_CHANNEL(ROOM_CARD, GCRoomCard);
ROOM_CHANNEL(ROOM_ACTION_WOLF_KILL, GCRoomActionWolfKill);
ROOM_CHANNEL(ROOM_ACTION_WOLF_KILL_RET, GCRoomActionWolfKillRet);
ROOM_CHANNEL(ROOM_ACTION_SEER_RET, GCRoomActionSeerRet);
ROOM_CHANNEL(ROOM_ACTION_GUARD_RET, GCRoomActionGuardRet);
ROOM_CHANNEL(ROOM_ACTION_WITCH_ANTIDOTE, GCRoomActionWitchAntidote);
ROOM_CHANNEL(ROOM_ACTION_WITCH_ANTIDOTE_RET, GCRoomActionWitchAntidoteRet);
ROOM_CHANNEL(ROOM_ACTION_WITCH_POISON, GCRoomActionWitchPoison);
ROOM_CHANNEL(ROOM_ACTION_WITCH_POISON_RET, GCRoomActionWitchPoisonRet);
ROOM_CHANNEL(ROOM_ACTION_HUNTER_SHOOT_RET, GCRoomActionHunterShootRet);
ROOM_CHANNEL(ROOM_ACTION_SHERIFF_SIGN_RET, GCRoomSheriffSignRet);
ROOM_CHANNEL(ROOM_ACTION_SHERIFF_GIVE_UP, GCRoomSheriffGiveUp);
ROOM_CHANNEL(ROOM_ACTION_SHERIFF_VOTING_RET, GCRoomSheriffVotingRet);
ROOM_CHANNEL(ROOM_NIGHT_RESULT, GCRoomNightResult);
ROOM_CHANNEL(ROOM_LAST_WORD, GCRoomLastWord);
ROOM_CHANNEL(ROOM_SPEECH, GCRoomSpeech);
ROOM_CHANNEL(ROOM_SPEECH_END, GCRoomSpeechEnd);
ROOM_CHANNEL(ROOM_VOTING_RET, GCRoomVotingRet);
ROOM_CHANNEL(ROOM_DAY_VOTING_RESULT, GCRoomDayVotingResult);
ROOM_CHANNEL(ROOM_PK_SPEECH, GCRoomPkSpeech);
ROOM_CHANNEL(ROOM_PK_SPEECH_END, GCRoomPkSpeechEnd);
ROOM_CHANNEL(ROOM_PK_VOTING_RET, GCRoomPkVotingRet);
ROOM_CHANNEL(ROOM_RECORD, GCRoomRecord);
ROOM_CHANNEL(ROOM_WOLF_BOMB, GCRoomWolfBomb);
ROOM_CHANNEL(ROOM_END_INFO, GCRoomEndInfo);
ROOM_CHANNEL(ROOM_READY, GCRoomReady);
ROOM_CHANNEL(ROOM_QUIT, GCRoomQuit);
ROOM_CHANNEL(ROOM_ONLINE, GCRoomOnline);
ROOM_CHANNEL(ROOM_GO, GCRoomGo);
ROOM_CHANNEL(ROOM_SPEECH_BEGIN, GCRoomSpeechBegin);
ROOM_CHANNEL(ROOM_SPEECH_OVER, GCRoomSpeechOver);

#undef ROOM_CHANNEL

}  // namespace GAME_MSG_EVENT

namespace GAME_UI_EVENT {

inline constexpr Channel<> VOLUME_UPDATE{"GAME_UI_EVENT.VOLUME_UPDATE"};
inline constexpr Channel<> PLAYER_DATA_UPDATE{"GAME_UI_EVENT.PLAYER_DATA_UPDATE"};
inline constexpr Channel<> MUSIC_PAUSE = SoundManager::MUSIC_PAUSE;
inline constexpr Channel<> MUSIC_RESUME = SoundManager::MUSIC_RESUME;

}  // namespace GAME_UI_EVENT
}  // namespace GameEvent

namespace GAME_MSG_EVENT = GameEvent::GAME_MSG_EVENT;

}  // namespace moonharbor
