// Puts waiting people into rooms, fills the empty seats with bots, and keeps the rooms.
#pragma once

#include <list>
#include <map>

#include "devserver/Options.h"
#include "devserver/game/Room.h"
#include "devserver/store/Accounts.h"
#include "modules/match/Protocol.h"

namespace moonharbor::devserver {

class Matchmaker {
public:
    Matchmaker(const Options& options, Accounts& accounts, Outbox& outbox, Charge charge);

    void update(double now);
    void handle(const PlayerId& player, const wire::Packet& packet);

    /// The player's connection is gone, or has been replaced.
    void drop(const PlayerId& player);

    /// After a login: offers the player their unfinished game, or says that their room is gone.
    void offerRejoin(const PlayerId& player);

    /// Null when the player is seated nowhere.
    Room* roomOf(const PlayerId& player);

    void onCGMatchStart(const PlayerId& player, const CGMatchStart& request);
    void onCGMatchCancle(const PlayerId& player, const CGMatchCancle&);
    void onCGRoomQuit(const PlayerId& player, const CGRoomQuit&) { leaveRoom(player); }
    void onCGRoomOnlineJoin(const PlayerId& player, const CGRoomOnlineJoin&);

private:
    struct Queue {
        std::vector<PlayerId> people;
        std::vector<Entrant> bots;  // they turn up one by one during the wait, and give way to people
        double since = 0;
    };

    void leaveQueue(const PlayerId& player);
    void leaveRoom(const PlayerId& player);
    void noteInRoom(const PlayerId& player, bool inRoom);
    void fillQueue(RoomModel model, Queue& queue);
    void reportProgress(RoomModel model);

    /// Seats the people among `stayers`, then those who wait for this mode, then old bots, then new ones.
    void openRoom(RoomModel model, const std::vector<Entrant>& stayers);
    Entrant personOf(const PlayerId& player);
    Entrant newBot(const std::vector<Entrant>& others);

    const Options& options_;
    Accounts& accounts_;
    Outbox& outbox_;
    Charge charge_;
    Dice dice_;
    std::map<RoomModel, Queue> queues_;
    std::list<Room> rooms_;
    int lastRoomId_ = 0;
    int lastBotNumber_ = 0;
    double now_ = 0;
};

}  // namespace moonharbor::devserver
