// One game with everything around it: its bots, players dropping, rejoining and leaving, and getting ready
// for the next game. A rematch is played in a new room.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "devserver/game/Bot.h"
#include "devserver/game/Game.h"
#include "modules/face/Protocol.h"

namespace moonharbor::devserver {

/// Someone about to be seated.
struct Entrant {
    PlayerId id;
    std::string name;
    int sex = 0;
    FaceMyInfo look;
    bool isBot = false;
};

class Room : private Outbox {
public:
    struct Setup {
        int id = 0;
        RoomModel model = RoomModel::RoomModel6;
        std::vector<Entrant> entrants;  // seat by seat
        Deck deck;                      // empty for a shuffled one
        std::uint64_t seed = 0;
        Charge charge;
        int actionSeconds = 0;  // 0 keeps the mode's
    };

    /// Seats everyone and starts the game.
    Room(Setup setup, Outbox& outbox, double now);

    void update(double now);

    /// Any packet from a player who is seated here.
    void handle(const PlayerId& id, const wire::Packet& packet);

    void drop(const PlayerId& id);
    void leave(const PlayerId& id);

    int id() const { return id_; }
    RoomModel model() const { return table_.rules().modId; }
    const Table& table() const { return table_; }
    const Game& game() const { return game_; }
    bool seats(const PlayerId& id) const;

    /// When the owner asked for a rematch; nothing until then.
    std::optional<double> rematchSince() const { return rematchSince_; }

    /// The players who are present, people and bots, in seat order.
    std::vector<Entrant> stayers() const;

    /// True when no person is here and none can be expected back.
    bool isDeserted() const;

    void onCGRoomOnlineJoin(Player& player, const CGRoomOnlineJoin&);
    void onCGRoomReady(Player& player, const CGRoomReady& request);
    void onCGRoomGo(Player& player, const CGRoomGo&);

private:
    void deliver(const PlayerId& player, const wire::Packet& packet) override;
    void sendLooks(const Player& viewer);
    void sendList(const Player& viewer, Phase phase) const;
    void sendLists() const;
    bool hasPersonWho(bool (Player::*condition)() const) const;

    int id_;
    std::vector<Entrant> entrants_;
    Outbox& outbox_;
    Dice dice_;
    Table table_;
    Game game_;
    std::map<PlayerId, Bot> bots_;
    std::set<PlayerId> ready_;
    std::optional<double> rematchSince_;
    double now_;
    double lastAttended_;
};

}  // namespace moonharbor::devserver
