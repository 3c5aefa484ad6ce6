/*
 * Takes the room's messages from the server and turns them into state and events. A handler that
 * changes something writes it to the roster or the store first and announces it afterwards, so
 * that a listener reading either of them finds the new values. Some records are reshaped on the
 * way: phases are decoded, speech times get a minimum and votes are filtered. A new game or
 * another room first wipes what the last one left, through forgetLastGame().
 */
#include "modules/room/EventHandler.h"

#include <algorithm>

#include "core/base/Stage.h"
#include "core/net/Network.h"
#include "core/utils/Common.h"
#include "modules/face/Face.h"
#include "modules/master/Master.h"
#include "modules/room/GameData.h"
#include "modules/room/GameManager.h"
#include "modules/room/PlayerData.h"
#include "modules/room/VoteTally.h"
#include "modules/room/ui/RoomUI.h"
#include "scene/MainScene.h"

namespace moonharbor {
namespace {

using namespace GAME_MSG_EVENT;

constexpr int kNobodyInspected = 2;

PlayerData& roster() {
    return PlayerData::getInstance();
}

GameData& store() {
    return GameData::getInstance();
}

// Record is deduced from both arguments, so announcing a record of another type than its channel
// carries does not compile. With {} as the second argument the channel alone decides, and an empty
// record is sent.
template <class Record>
void announce(Channel<Record> channel, const Record& record) {
    GameManager::getInstance().dispatchEvent(channel, record);
}

// A refresh that changed nobody sends no event.
void announceChanges(const PlayerIds& changed) {
    if (!changed.empty()) announce(PLAYER_INFO_UPDATE, changed);
}

// Must run before the new data is written, or it would wipe that as well.
void forgetLastGame() {
    roster().clearData();
    store().clearCache();
}

// An empty id means that nobody died of this cause, so handlers can pass on the ids of a message
// unchecked.
void markDead(const std::string& id, DEAD_TYPE cause) {
    if (!id.empty()) roster().setPlayerDeadState(id, cause);
}

}  // namespace

void RoomEventHandler::onGCRoomGameState(const GCRoomGameState& message) {
    // The phase is decoded twice, from the key and from the numeric id; a missing id is decoded as
    // 0.
    const PhaseRecord record{phaseFromKey(message.key), message.arg1, message.arg2,
                             phaseFromId(message.id.value_or(0))};
    store().setGameProcess(record);
    announce(GAME_PROCESS_MSG, record);
}

void RoomEventHandler::onGCRoomPlayerListInfo(const GCRoomPlayerListInfo& message) {
    // Wiped before the refresh, which then fills the cleared roster with this very list.
    if (phaseFromKey(message.key) == Phase::GAME_BEGIN) forgetLastGame();
    announceChanges(roster().refreshPlayerList(message.list));

    // A list may name a player twice, or more players than there are seats.
    PlayerIds seated;
    for (const Protocol::PlayerData& player : message.list) {
        // Asks the roster after its refresh, so it judges by the new seats. A list of A, B, A with
        // both seated gives A, B.
        if (roster().isInRoom(player.id) && std::ranges::count(seated, player.id) == 0)
            seated.push_back(player.id);
    }
    Face::getInstance().keepLooksOf(seated);
}

void RoomEventHandler::onGCRoomPlayerInfo(const GCRoomPlayerInfo& message) {
    announceChanges(roster().refreshPlayerInfo(message.info));
}

void RoomEventHandler::onGCRoomCard(const GCRoomCard& message) {
    roster().setMyRoomCard(message.card);
    announce(ROOM_CARD, message);
}

void RoomEventHandler::onGCRoomShowCard(const GCRoomShowCard& message) {
    // Stored without an event; the card is there for whoever reads the roster next.
    roster().setRoomCard(message.id, message.card);
}

// Three outcomes: kNobodyInspected only shows a text, 0 stores the card and announces it, and any
// other value is dropped without a trace.
void RoomEventHandler::onGCRoomActionSeerRet(const GCRoomActionSeerRet& message) {
    if (message.ret == kNobodyInspected) return Common::showRoomMsg("今晚没有查验任何人。");
    if (message.ret != 0) return;
    roster().setSeerCard(message.id, message.card);
    announce(ROOM_ACTION_SEER_RET, message);
}

void RoomEventHandler::onGCRoomActionGuardRet(const GCRoomActionGuardRet& message) {
    if (message.ret == 0) {
        // A player without a seat position gets no text, but is still stored as the target.
        if (const auto pos = roster().getPlayerById(message.id).pos)
            Common::showRoomMsg("成功守卫[%d]号玩家", *pos);
        store().guardTargetId = message.id;
    } else {
        // Clears the target of an earlier success, which would otherwise still be taken for the
        // current one.
        store().guardTargetId.reset();
    }
    announce(ROOM_ACTION_GUARD_RET, message);
}

void RoomEventHandler::onGCRoomActionHunterShootRet(const GCRoomActionHunterShootRet& message) {
    // With an empty id nobody is marked, yet the event and the sound still follow.
    markDead(message.id, DEAD_TYPE::HunterShot);
    announce(ROOM_ACTION_HUNTER_SHOOT_RET, message);
    RoomCommon::playEffect("shoot_shotgun");
}

void RoomEventHandler::onGCRoomNightResult(const GCRoomNightResult& message) {
    // The two ids are independent, and either may be empty. If both name the same player, the
    // poison is recorded second.
    markDead(message.id1, DEAD_TYPE::WolfKill);
    markDead(message.id2, DEAD_TYPE::WitchPoison);
    announce(ROOM_NIGHT_RESULT, message);
}

void RoomEventHandler::onGCRoomSpeech(const GCRoomSpeech& message) {
    GCRoomSpeech speech = message;
    // Works on a copy, as the message is const: a dt of 0 or -3 becomes 1, while 30 stays 30.
    speech.dt = std::max(speech.dt, 1);
    announce(ROOM_SPEECH, speech);
}

void RoomEventHandler::onGCRoomSpeechBegin(const GCRoomSpeechBegin& message) {
    // A refused start reaches the player as a text only; listeners get no event.
    if (message.can == 1) return Common::showRoomMsg("最多5位玩家同时发言哟~");
    announce(ROOM_SPEECH_BEGIN, message);
}

// The history keeps only what the day's tally can show.
void RoomEventHandler::onGCRoomVotingRet(const GCRoomVotingRet& message) {
    // One filtered ballot goes to both the history and the listeners, so the two cannot show
    // different votes.
    const GCRoomVotingRet ballot{seatedVotes(message.list, roster())};
    store().pushProcess(ballot);
    announce(ROOM_VOTING_RET, ballot);
}

// Even the idiot is marked dead here; the server corrects his record right afterwards.
void RoomEventHandler::onGCRoomDayVotingResult(const GCRoomDayVotingResult& message) {
    store().pushProcess(message);
    markDead(message.id, DEAD_TYPE::BeVote);
    announce(ROOM_DAY_VOTING_RESULT, message);
}

void RoomEventHandler::onGCRoomWolfBomb(const GCRoomWolfBomb& message) {
    announce(ROOM_WOLF_BOMB, message);
    RoomCommon::playEffect("explode");
}

void RoomEventHandler::onGCRoomEndInfo(const GCRoomEndInfo& message) {
    // The closing list goes into the roster first, so a listener to ROOM_END_INFO reads the final
    // records there.
    announceChanges(roster().refreshPlayerList(message.list));
    announce(ROOM_END_INFO, message);
}

void RoomEventHandler::onGCRoomReady(const GCRoomReady& message) {
    roster().setRoomReady(message.op, message.id);
    announce(ROOM_READY, message);
}

void RoomEventHandler::onGCRoomGo(const GCRoomGo& message) {
    store().setIsGo(true);
    announce(ROOM_GO, message);
}

void RoomEventHandler::onGCRoomQuit(const GCRoomQuit& message) {
    roster().setPlayerPlayingState(message.id, message.playing);
    announce(ROOM_QUIT, message);
}

void RoomEventHandler::onGCRoomOnline(const GCRoomOnline& message) {
    roster().setPlayerOnlineState(message.id, message.isOnline);
    announce(ROOM_ONLINE, message);
}

void RoomEventHandler::onGCRoomOnlineJoin(const GCRoomOnlineJoin& message) {
    Stage& stage = Stage::getInstance();
    RoomUI* const screen = RoomUI::current();
    if (message.ret != 0) {
        // A failed rejoin matters only to an open room screen, which is left for the lobby;
        // elsewhere it changes nothing.
        if (!screen) return;
        screen->quitRoom();
        return stage.replaceScene(make<MainScene>());
    }

    const RoomRecord room{message.roomId, message.mod};
    // Compares with the stored room before that is overwritten below; afterwards the two would be
    // equal every time. Coming back to the same room keeps what is known of its game, and another
    // room starts from empty.
    if (room != store().getGameData()) forgetLastGame();
    store().setOnlineJoinData(room);
    store().setGameData(room);
    store().setGameRejoinKey(message.roomKey);

    // In the login scene, the end of the login finds the pending rejoin and enters the room.
    if (screen) {
        // The room screen is already up, so only the server has to be told; from other scenes the
        // way leads through Master.
        Network::sendMsg(CGRoomOnlineJoin{room.model, room.id});
    } else if (!stage.isScene("login")) {
        Master::getInstance().enterScene();
    }
}

void RoomEventHandler::onGCRoomOnlineJoinEnd(const GCRoomOnlineJoinEnd&) {
    // The empty record ends the pending rejoin that onGCRoomOnlineJoin() stored.
    store().setOnlineJoinData({});
    announce(Event::RoomAutoUiFix, {});
}

void RoomEventHandler::onGCRoomSelectCardList(const GCRoomSelectCardList& message) {
    announce(ROOM_SELECT_CARD_LIST, message);
}

void RoomEventHandler::onGCRoomSelectCard(const GCRoomSelectCard& message) {
    announce(ROOM_SELECT_CARD, message);
}

void RoomEventHandler::onGCRoomSelectCardRet(const GCRoomSelectCardRet& message) {
    announce(ROOM_SELECT_CARD_RET, message);
}

void RoomEventHandler::onGCRoomActionWolfKill(const GCRoomActionWolfKill& message) {
    announce(ROOM_ACTION_WOLF_KILL, message);
}

// Marks nobody dead: the night's deaths enter the roster with onGCRoomNightResult().
void RoomEventHandler::onGCRoomActionWolfKillRet(const GCRoomActionWolfKillRet& message) {
    announce(ROOM_ACTION_WOLF_KILL_RET, message);
}

void RoomEventHandler::onGCRoomActionWitchAntidote(const GCRoomActionWitchAntidote& message) {
    announce(ROOM_ACTION_WITCH_ANTIDOTE, message);
}

void RoomEventHandler::onGCRoomActionWitchAntidoteRet(const GCRoomActionWitchAntidoteRet& message) {
    announce(ROOM_ACTION_WITCH_ANTIDOTE_RET, message);
}

void RoomEventHandler::onGCRoomActionWitchPoison(const GCRoomActionWitchPoison& message) {
    announce(ROOM_ACTION_WITCH_POISON, message);
}

void RoomEventHandler::onGCRoomActionWitchPoisonRet(const GCRoomActionWitchPoisonRet& message) {
    announce(ROOM_ACTION_WITCH_POISON_RET, message);
}

// The channels of the three sheriff messages have ACTION in their names, which the message types
// lack; search for both when tracing one.
void RoomEventHandler::onGCRoomSheriffSignRet(const GCRoomSheriffSignRet& message) {
    announce(ROOM_ACTION_SHERIFF_SIGN_RET, message);
}

void RoomEventHandler::onGCRoomSheriffGiveUp(const GCRoomSheriffGiveUp& message) {
    announce(ROOM_ACTION_SHERIFF_GIVE_UP, message);
}

// Unlike the day's ballot, this one is not filtered by seatedVotes() and does not enter the
// history.
void RoomEventHandler::onGCRoomSheriffVotingRet(const GCRoomSheriffVotingRet& message) {
    announce(ROOM_ACTION_SHERIFF_VOTING_RET, message);
}

void RoomEventHandler::onGCRoomLastWord(const GCRoomLastWord& message) {
    announce(ROOM_LAST_WORD, message);
}

void RoomEventHandler::onGCRoomSpeechEnd(const GCRoomSpeechEnd& message) {
    announce(ROOM_SPEECH_END, message);
}

void RoomEventHandler::onGCRoomSpeechOver(const GCRoomSpeechOver& message) {
    announce(ROOM_SPEECH_OVER, message);
}

void RoomEventHandler::onGCRoomPkSpeech(const GCRoomPkSpeech& message) {
    announce(ROOM_PK_SPEECH, message);
}

void RoomEventHandler::onGCRoomPkSpeechEnd(const GCRoomPkSpeechEnd& message) {
    announce(ROOM_PK_SPEECH_END, message);
}

// Goes out as received and is not kept in the history either, so a listener has to take the votes
// from the event itself.
void RoomEventHandler::onGCRoomPkVotingRet(const GCRoomPkVotingRet& message) {
    announce(ROOM_PK_VOTING_RET, message);
}

void RoomEventHandler::onGCRoomRecord(const GCRoomRecord& message) {
    announce(ROOM_RECORD, message);
}

}  // namespace moonharbor
