// A room without sockets: people are inboxes, and the test moves the clock.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>

#include <gmock/gmock.h>

#include "devserver/Options.h"
#include "devserver/game/Room.h"
#include "support/net/Inbox.h"

namespace moonharbor::devserver {

struct Mailbox : test::Inbox {
    void put(const wire::Packet& packet) { packets_.push_back(packet); }
};

/// The player in seat N has the id "N".
class RoomRig : public Outbox {
public:
    static PlayerId id(int seat) { return std::to_string(seat); }

    /// Seats people only.
    void open(const Deck& deck) { open(modelOfDeal(deck).value(), deck, deck.size(), deck.size(), 1); }

    void open(RoomModel model, const Deck& deck, std::size_t seats, std::size_t people, std::uint64_t seed) {
        std::vector<Entrant> entrants;
        while (entrants.size() < seats) {
            entrants.push_back(
                {.id = std::to_string(entrants.size() + 1), .isBot = entrants.size() >= people});
        }
        mail_.clear();
        room.emplace(Room::Setup{7, model, entrants, deck, seed,
                                 [this](const PlayerId& payer, int fee) { return charge(payer, fee); }},
                     *this, now);
    }

    Mailbox& at(int seat) { return mail_[id(seat)]; }
    const Player& player(int seat) const { return room->table().players()[seat - 1]; }
    Phase phase() const { return room->game().phase(); }

    void send(int seat, const wire::Message auto& message) {
        room->handle(id(seat), wire::toPacket(message));
    }

    template <class Pick>
    void pick(int seat, int target, int op = 1) {
        send(seat, Pick{id(target), op});
    }

    void tick() { room->update(now += 0.25); }

    /// Runs to the next start of that phase, and keeps only the mail of that moment.
    void runTo(Phase wanted) {
        for (Phase before = phase(); !room->game().isOver(); before = phase()) {
            mail_.clear();
            tick();
            if (phase() == wanted && before != wanted) return;
        }
        throw std::logic_error("the game ended first");
    }

    /// Runs into the following phase and names it.
    Phase next() {
        const Phase before = phase();
        while (phase() == before && !room->game().isOver())
            tick();
        return phase();
    }

    /// The seats that have received such a message, which is taken from them.
    template <class M>
    std::vector<int> whoGot() {
        std::vector<int> seats;
        for (const Player& each : room->table().players()) {
            if (!at(each.pos).template takeAll<M>().empty()) seats.push_back(each.pos);
        }
        return seats;
    }

    void deliver(const PlayerId& to, const wire::Packet& packet) override { mail_[to].put(packet); }

    std::optional<Room> room;
    std::map<PlayerId, int> diamonds;
    double now = 0;

private:
    bool charge(const PlayerId& payer, int fee) {
        if (diamonds[payer] < fee) return false;
        diamonds[payer] -= fee;
        return true;
    }

    std::map<PlayerId, Mailbox> mail_;
};

}  // namespace moonharbor::devserver
