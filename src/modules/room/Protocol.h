// The messages of a game room. An empty player id means nobody. In a pick, `op` 1 picks the player `id`
// and 0 withdraws that pick; a `ret` of 0 is success.
#pragma once

#include "config/RoomDefine.h"
#include "wire/Message.h"

namespace moonharbor {

namespace Protocol {

/// One player. A field that is absent leaves the roster's value as it is.
struct PlayerData {
    std::string id;
    std::optional<std::string> name;
    std::optional<CARD_TYPE> card;
    std::optional<int> show;  // 1 when the card is revealed to everyone
    std::optional<int> sex;
    std::optional<int> icon;
    std::optional<DEAD_TYPE> dead;
    std::optional<int> pos;  // the seat, from 1
    std::optional<SHERIFF_TYPE> sheriff;
    std::optional<PLAYING_TYPE> playing;
    std::optional<int> isOnline;  // 0 connected, 1 dropped
    std::optional<int> ext;       // 1 for an idiot whom a vote has revealed
    WIRE_FIELDS(wire::Id{id}, name, card, show, sex, icon, dead, pos, sheriff, playing, isOnline, ext)

    bool operator==(const PlayerData&) const = default;
};

}  // namespace Protocol

/// A role on offer in the role grab.
struct SelectCardData {
    CARD_TYPE card{};
    int maxCnt = 0;
    int fee = 0;  // diamonds
    WIRE_FIELDS(card, maxCnt, fee)

    bool operator==(const SelectCardData&) const = default;
};

struct VoteEntry {
    std::string id;   // the voter
    std::string id1;  // the player voted for
    WIRE_FIELDS(wire::Id{id}, wire::Id{id1})

    bool operator==(const VoteEntry&) const = default;
};

struct GCRoomGameState {
    std::string key;
    int arg1 = 0;           // seconds that the phase lasts
    int arg2 = 0;           // the day number
    std::optional<int> id;  // the phase id
    WIRE_MESSAGE(GCRoomGameState, key, arg1, arg2, id)
};

struct CGRoomPlayerListInfo {
    WIRE_MESSAGE(CGRoomPlayerListInfo)
};

struct GCRoomPlayerListInfo {
    std::vector<Protocol::PlayerData> list;
    std::string key;  // the phase in which the list is sent
    WIRE_MESSAGE(GCRoomPlayerListInfo, list, key)
};

struct GCRoomPlayerInfo {
    Protocol::PlayerData info;
    WIRE_MESSAGE(GCRoomPlayerInfo, info)
};

struct GCRoomSelectCardList {
    std::vector<SelectCardData> list;
    WIRE_MESSAGE(GCRoomSelectCardList, list)
};

struct CGRoomSelectCard {
    CARD_TYPE card{};
    WIRE_MESSAGE(CGRoomSelectCard, card)
};

struct GCRoomSelectCard {
    std::optional<int> ret;  // 1 already taken
    CARD_TYPE card{};
    WIRE_MESSAGE(GCRoomSelectCard, ret, card)
};

struct GCRoomSelectCardRet {
    CARD_TYPE card{};
    int cnt = 0;  // how many are taken so far
    WIRE_MESSAGE(GCRoomSelectCardRet, card, cnt)
};

struct GCRoomCard {
    CARD_TYPE card{};
    WIRE_MESSAGE(GCRoomCard, card)
};

struct CGRoomActionWolfKill {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomActionWolfKill, wire::Id{id}, op)
};

struct GCRoomActionWolfKill {
    std::string wolfId;
    std::string id;
    int selected = 0;  // 0 withdrawn
    WIRE_MESSAGE(GCRoomActionWolfKill, wire::Id{wolfId}, wire::Id{id}, selected)
};

struct GCRoomActionWolfKillRet {
    std::string id;
    WIRE_MESSAGE(GCRoomActionWolfKillRet, wire::Id{id})
};

struct CGRoomActionSeer {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomActionSeer, wire::Id{id}, op)
};

struct GCRoomActionSeerRet {
    std::optional<int> ret;  // 2 nobody was inspected tonight
    std::string id;
    CARD_TYPE card{};
    WIRE_MESSAGE(GCRoomActionSeerRet, ret, wire::Id{id}, card)
};

struct CGRoomActionGuard {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomActionGuard, wire::Id{id}, op)
};

struct GCRoomActionGuardRet {
    std::optional<int> ret;
    std::string id;
    WIRE_MESSAGE(GCRoomActionGuardRet, ret, wire::Id{id})
};

struct GCRoomActionGuardInfo {
    std::string id;
    WIRE_MESSAGE(GCRoomActionGuardInfo, wire::Id{id})
};

struct GCRoomActionWitchAntidote {
    std::string id;    // tonight's victim
    int antidote = 0;  // 1 while it is left
    WIRE_MESSAGE(GCRoomActionWitchAntidote, wire::Id{id}, antidote)
};

struct CGRoomActionWitchAntidote {
    int op = 0;  // 1 save
    WIRE_MESSAGE(CGRoomActionWitchAntidote, op)
};

struct GCRoomActionWitchAntidoteRet {
    std::optional<int> ret;
    WIRE_MESSAGE(GCRoomActionWitchAntidoteRet, ret)
};

struct GCRoomActionWitchPoison {
    int poison = 0;  // 0 when it is used up
    WIRE_MESSAGE(GCRoomActionWitchPoison, poison)
};

struct CGRoomActionWitchPoison {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomActionWitchPoison, wire::Id{id}, op)
};

struct GCRoomActionWitchPoisonRet {
    std::optional<int> ret;
    std::string id;
    WIRE_MESSAGE(GCRoomActionWitchPoisonRet, ret, wire::Id{id})
};

struct CGRoomActionHunterShoot {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomActionHunterShoot, wire::Id{id}, op)
};

struct GCRoomActionHunterShootRet {
    std::string hunterId;
    std::string id;
    WIRE_MESSAGE(GCRoomActionHunterShootRet, wire::Id{hunterId}, wire::Id{id})
};

struct CGRoomSheriffSign {
    int op = 0;  // 1 run
    WIRE_MESSAGE(CGRoomSheriffSign, op)
};

struct GCRoomSheriffSignRet {
    std::string id;
    WIRE_MESSAGE(GCRoomSheriffSignRet, wire::Id{id})
};

struct CGRoomSheriffGiveUp {
    WIRE_MESSAGE(CGRoomSheriffGiveUp)
};

struct GCRoomSheriffGiveUp {
    std::string id;
    WIRE_MESSAGE(GCRoomSheriffGiveUp, wire::Id{id})
};

struct CGRoomSheriffVoting {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomSheriffVoting, wire::Id{id}, op)
};

struct GCRoomSheriffVotingRet {
    std::string id;
    WIRE_MESSAGE(GCRoomSheriffVotingRet, wire::Id{id})
};

struct GCRoomNightResult {
    std::string id1;  // killed by the wolves
    std::string id2;  // poisoned
    WIRE_MESSAGE(GCRoomNightResult, wire::Id{id1}, wire::Id{id2})
};

struct GCRoomLastWord {
    std::string id;
    int isOnline = 0;
    int dt = 0;  // seconds
    WIRE_MESSAGE(GCRoomLastWord, wire::Id{id}, isOnline, dt)
};

struct GCRoomSpeech {
    std::string id;
    int isOnline = 0;
    int dt = 0;             // seconds
    std::vector<int> list;  // seats still to speak
    WIRE_MESSAGE(GCRoomSpeech, wire::Id{id}, isOnline, dt, list)
};

struct CGRoomSpeechEnd {
    WIRE_MESSAGE(CGRoomSpeechEnd)
};

struct GCRoomSpeechEnd {
    std::string id;
    WIRE_MESSAGE(GCRoomSpeechEnd, wire::Id{id})
};

struct CGRoomVoting {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomVoting, wire::Id{id}, op)
};

struct GCRoomVotingRet {
    std::vector<VoteEntry> list;
    WIRE_MESSAGE(GCRoomVotingRet, list)
};

struct GCRoomPkSpeech {
    std::string id;
    WIRE_MESSAGE(GCRoomPkSpeech, wire::Id{id})
};

struct CGRoomPkSpeechEnd {
    WIRE_MESSAGE(CGRoomPkSpeechEnd)
};

struct GCRoomPkSpeechEnd {
    std::string id;
    WIRE_MESSAGE(GCRoomPkSpeechEnd, wire::Id{id})
};

struct CGRoomPkVoting {
    std::string id;
    int op = 0;
    WIRE_MESSAGE(CGRoomPkVoting, wire::Id{id}, op)
};

struct GCRoomPkVotingRet {
    std::vector<VoteEntry> list;
    WIRE_MESSAGE(GCRoomPkVotingRet, list)
};

struct GCRoomDayVotingResult {
    std::string id;
    WIRE_MESSAGE(GCRoomDayVotingResult, wire::Id{id})
};

struct CGRoomSpeechBegin {
    WIRE_MESSAGE(CGRoomSpeechBegin)
};

struct GCRoomSpeechBegin {
    std::string id;
    int can = 0;  // 1 refused: too many are talking
    WIRE_MESSAGE(GCRoomSpeechBegin, wire::Id{id}, can)
};

struct CGRoomSpeechOver {
    WIRE_MESSAGE(CGRoomSpeechOver)
};

struct GCRoomSpeechOver {
    std::string id;
    WIRE_MESSAGE(GCRoomSpeechOver, wire::Id{id})
};

struct CGRoomRecord {
    WIRE_MESSAGE(CGRoomRecord)
};

struct GCRoomRecord {
    std::vector<std::string> list;
    WIRE_MESSAGE(GCRoomRecord, list)
};

struct CGRoomQuit {
    WIRE_MESSAGE(CGRoomQuit)
};

struct GCRoomQuit {
    std::string id;
    PLAYING_TYPE playing{};
    WIRE_MESSAGE(GCRoomQuit, wire::Id{id}, playing)
};

struct GCRoomOnline {
    std::string id;
    int isOnline = 0;
    WIRE_MESSAGE(GCRoomOnline, wire::Id{id}, isOnline)
};

struct CGRoomWolfBomb {
    WIRE_MESSAGE(CGRoomWolfBomb)
};

struct GCRoomWolfBomb {
    std::string id;
    WIRE_MESSAGE(GCRoomWolfBomb, wire::Id{id})
};

struct CGRoomReady {
    int op = 0;  // 1 ready
    WIRE_MESSAGE(CGRoomReady, op)
};

struct GCRoomReady {
    int op = 0;
    std::string id;
    WIRE_MESSAGE(GCRoomReady, op, wire::Id{id})
};

struct CGRoomGo {
    WIRE_MESSAGE(CGRoomGo)
};

struct GCRoomOnlineJoinEnd {
    WIRE_MESSAGE(GCRoomOnlineJoinEnd)
};

struct CGRoomOnlineJoin {
    RoomModel model{};
    int id = 0;
    WIRE_MESSAGE(CGRoomOnlineJoin, model, id)
};

/// The offer to rejoin an unfinished game.
struct GCRoomOnlineJoin {
    std::optional<int> ret;  // not 0 when that game is over
    RoomModel mod{};
    int roomId = 0;
    std::string roomKey;
    WIRE_MESSAGE(GCRoomOnlineJoin, ret, mod, roomId, roomKey)
};

struct GCRoomShowCard {
    std::string id;
    CARD_TYPE card{};
    WIRE_MESSAGE(GCRoomShowCard, wire::Id{id}, card)
};

struct GCRoomEndInfo {
    std::optional<int> win;  // 0 the wolves, 1 the villagers
    std::vector<Protocol::PlayerData> list;
    WIRE_MESSAGE(GCRoomEndInfo, win, list)
};

struct GCRoomGo {
    WIRE_MESSAGE(GCRoomGo)
};

using RoomProtocol = wire::Module<
    GCRoomGameState, CGRoomPlayerListInfo, GCRoomPlayerListInfo, GCRoomPlayerInfo, GCRoomSelectCardList,
    CGRoomSelectCard, GCRoomSelectCard, GCRoomSelectCardRet, GCRoomCard, CGRoomActionWolfKill,
    GCRoomActionWolfKill, GCRoomActionWolfKillRet, CGRoomActionSeer, GCRoomActionSeerRet, CGRoomActionGuard,
    GCRoomActionGuardRet, GCRoomActionGuardInfo, GCRoomActionWitchAntidote, CGRoomActionWitchAntidote,
    GCRoomActionWitchAntidoteRet, GCRoomActionWitchPoison, CGRoomActionWitchPoison,
    GCRoomActionWitchPoisonRet, CGRoomActionHunterShoot, GCRoomActionHunterShootRet, CGRoomSheriffSign,
    GCRoomSheriffSignRet, CGRoomSheriffGiveUp, GCRoomSheriffGiveUp, CGRoomSheriffVoting,
    GCRoomSheriffVotingRet, GCRoomNightResult, GCRoomLastWord, GCRoomSpeech, CGRoomSpeechEnd, GCRoomSpeechEnd,
    CGRoomVoting, GCRoomVotingRet, GCRoomPkSpeech, CGRoomPkSpeechEnd, GCRoomPkSpeechEnd, CGRoomPkVoting,
    GCRoomPkVotingRet, GCRoomDayVotingResult, CGRoomSpeechBegin, GCRoomSpeechBegin, CGRoomSpeechOver,
    GCRoomSpeechOver, CGRoomRecord, GCRoomRecord, CGRoomQuit, GCRoomQuit, GCRoomOnline, CGRoomWolfBomb,
    GCRoomWolfBomb, CGRoomReady, GCRoomReady, CGRoomGo, GCRoomOnlineJoinEnd, CGRoomOnlineJoin,
    GCRoomOnlineJoin, GCRoomShowCard, GCRoomEndInfo, GCRoomGo>;

}  // namespace moonharbor
