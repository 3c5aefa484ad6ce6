// Takes in the room's messages: each updates the roster and the phase store, and is then announced on the
// room's bus, whichever scene is shown. It keeps no state of its own.
#pragma once

#include "modules/room/Protocol.h"

namespace moonharbor {

// The handlers are static and need no instance. Each takes its message by const reference, so one
// that has to alter a value announces a record of its own, and the caller's message stays as it
// was.
class RoomEventHandler {
public:
    // Listeners get a PhaseRecord with the decoded phases, not the message.
    static void onGCRoomGameState(const GCRoomGameState& message);
    // Under the key of GAME_BEGIN this also starts a new game, dropping the records of the last
    // one.
    static void onGCRoomPlayerListInfo(const GCRoomPlayerListInfo& message);
    static void onGCRoomPlayerInfo(const GCRoomPlayerInfo& message);
    static void onGCRoomCard(const GCRoomCard& message);
    static void onGCRoomShowCard(const GCRoomShowCard& message);
    // Announced only when ret is 0.
    static void onGCRoomActionSeerRet(const GCRoomActionSeerRet& message);
    // Announced on success and on failure alike, so listeners must look at ret themselves.
    static void onGCRoomActionGuardRet(const GCRoomActionGuardRet& message);
    static void onGCRoomActionHunterShootRet(const GCRoomActionHunterShootRet& message);
    static void onGCRoomNightResult(const GCRoomNightResult& message);
    static void onGCRoomSpeech(const GCRoomSpeech& message);
    // Not announced when `can` is 1.
    static void onGCRoomSpeechBegin(const GCRoomSpeechBegin& message);
    // Listeners get only the votes that seatedVotes() keeps, which may be fewer than the server
    // sent.
    static void onGCRoomVotingRet(const GCRoomVotingRet& message);
    static void onGCRoomDayVotingResult(const GCRoomDayVotingResult& message);
    static void onGCRoomWolfBomb(const GCRoomWolfBomb& message);
    static void onGCRoomEndInfo(const GCRoomEndInfo& message);
    static void onGCRoomReady(const GCRoomReady& message);
    static void onGCRoomGo(const GCRoomGo& message);
    static void onGCRoomQuit(const GCRoomQuit& message);
    static void onGCRoomOnline(const GCRoomOnline& message);
    // Besides storing the room, this may change the scene, so a caller cannot count on the current
    // screen afterwards.
    static void onGCRoomOnlineJoin(const GCRoomOnlineJoin& message);
    // The message carries nothing that is used; its arrival alone ends the rejoin.
    static void onGCRoomOnlineJoinEnd(const GCRoomOnlineJoinEnd& message);
    // Accepts the message and drops it: no store changes and no event goes out.
    static void onGCRoomActionGuardInfo(const GCRoomActionGuardInfo&) {}

    // These change nothing, and are only passed on.
    static void onGCRoomSelectCardList(const GCRoomSelectCardList& message);
    static void onGCRoomSelectCard(const GCRoomSelectCard& message);
    static void onGCRoomSelectCardRet(const GCRoomSelectCardRet& message);
    static void onGCRoomActionWolfKill(const GCRoomActionWolfKill& message);
    static void onGCRoomActionWolfKillRet(const GCRoomActionWolfKillRet& message);
    static void onGCRoomActionWitchAntidote(const GCRoomActionWitchAntidote& message);
    // The roster stays as it is, so a listener that shows the outcome must take it from the event.
    static void onGCRoomActionWitchAntidoteRet(const GCRoomActionWitchAntidoteRet& message);
    static void onGCRoomActionWitchPoison(const GCRoomActionWitchPoison& message);
    static void onGCRoomActionWitchPoisonRet(const GCRoomActionWitchPoisonRet& message);
    static void onGCRoomSheriffSignRet(const GCRoomSheriffSignRet& message);
    static void onGCRoomSheriffGiveUp(const GCRoomSheriffGiveUp& message);
    static void onGCRoomSheriffVotingRet(const GCRoomSheriffVotingRet& message);
    static void onGCRoomLastWord(const GCRoomLastWord& message);
    static void onGCRoomSpeechEnd(const GCRoomSpeechEnd& message);
    static void onGCRoomSpeechOver(const GCRoomSpeechOver& message);
    static void onGCRoomPkSpeech(const GCRoomPkSpeech& message);
    static void onGCRoomPkSpeechEnd(const GCRoomPkSpeechEnd& message);
    static void onGCRoomPkVotingRet(const GCRoomPkVotingRet& message);
    static void onGCRoomRecord(const GCRoomRecord& message);
};

}  // namespace moonharbor
