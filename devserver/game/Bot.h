// A computer player. It hears the packets that a client in its seat would hear and answers with a client's
// packets, so it can neither know nor do more than its role allows.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "config/Phase.h"
#include "devserver/Outbox.h"
#include "devserver/game/Dice.h"
#include "modules/room/Protocol.h"

namespace moonharbor::devserver {

class Bot {
public:
    /// The bots of a room share `rumour`, which stands in for the talk that makes a table suspect someone.
    Bot(PlayerId id, std::uint64_t seed, std::uint64_t rumour)
        : id_(std::move(id)), dice_(seed), rumour_(rumour) {}

    /// Never answers at once; see takeDue().
    void hear(const wire::Packet& packet, double now);

    /// The next packet that the bot has made up its mind to send by now.
    std::optional<wire::Packet> takeDue(double now);

    void onGCRoomGameState(const GCRoomGameState& state);
    void onGCRoomPlayerListInfo(const GCRoomPlayerListInfo& message);
    void onGCRoomPlayerInfo(const GCRoomPlayerInfo& message) { recordOf(message.info.id) = message.info; }
    void onGCRoomCard(const GCRoomCard& message) { recordOf(id_).card = message.card; }
    void onGCRoomShowCard(const GCRoomShowCard& message) { recordOf(message.id).card = message.card; }
    void onGCRoomQuit(const GCRoomQuit& message) { recordOf(message.id).playing = message.playing; }
    void onGCRoomActionWolfKill(const GCRoomActionWolfKill& pick);
    void onGCRoomActionSeerRet(const GCRoomActionSeerRet& verdict);
    void onGCRoomActionGuardRet(const GCRoomActionGuardRet& answer);
    void onGCRoomActionWitchAntidote(const GCRoomActionWitchAntidote& offer);
    void onGCRoomActionWitchPoison(const GCRoomActionWitchPoison& offer);
    void onGCRoomActionHunterShootRet(const GCRoomActionHunterShootRet& shot) {
        bury(shot.id, DEAD_TYPE::HunterShot);
    }
    void onGCRoomNightResult(const GCRoomNightResult& result);
    void onGCRoomDayVotingResult(const GCRoomDayVotingResult& outcome) {
        bury(outcome.id, DEAD_TYPE::BeVote);
    }
    void onGCRoomLastWord(const GCRoomLastWord& turn);
    void onGCRoomSpeech(const GCRoomSpeech& turn);
    void onGCRoomPkSpeech(const GCRoomPkSpeech& turn);
    void onGCRoomEndInfo(const GCRoomEndInfo&) { plan(dice_.between(2, 4), CGRoomReady{.op = 1}); }

private:
    using Record = Protocol::PlayerData;
    using Filter = std::function<bool(const Record&)>;

    void actAtNight();
    PlayerId suspect(const Filter& eligible);
    std::vector<PlayerId> living(const Filter& eligible) const;
    PlayerId anyLiving(const Filter& eligible);

    void plan(double delay, const wire::Message auto& message) {
        plans_.emplace(now_ + delay, wire::toPacket(message));
    }

    /// Does nothing for nobody.
    template <class Pick>
    void planPick(const PlayerId& target);

    template <class Pass>
    void speakIfMine(const PlayerId& speaker);

    Record& recordOf(const PlayerId& id) { return roster_.at(id); }
    void bury(const PlayerId& id, DEAD_TYPE cause);

    PlayerId id_;
    Dice dice_;
    std::uint64_t rumour_;
    double now_ = 0;
    int day_ = 0;
    std::map<PlayerId, Record> roster_;
    std::set<PlayerId> tied_;
    PlayerId lastGuarded_;
    std::multimap<double, wire::Packet> plans_;  // by the time they are due
};

}  // namespace moonharbor::devserver
