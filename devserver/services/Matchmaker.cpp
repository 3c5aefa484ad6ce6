/*
 * Queues people by room mode, opens a room when enough have come or the wait is over, and passes
 * packets to the room where a player sits. update() drives what depends on time: deserted rooms,
 * rematches and the bots that join a queue. The packet handlers act at once, with the time that
 * update() last stored. Rooms are erased in update() alone, so a pointer from roomOf() holds until
 * then. A note on the account lets offerRejoin() tell players after a restart that their room is
 * gone.
 */
#include "devserver/services/Matchmaker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "config/FaceLooks.h"
#include "config/GameStateConfig.h"
#include "config/MatchConfig.h"
#include "devserver/game/Names.h"
#include "modules/face/LookCodec.h"

namespace moonharbor::devserver {
namespace {

constexpr int kGameGoesOn = 0;
constexpr int kGameIsOver = 1;

}  // namespace

Matchmaker::Matchmaker(const Options& options, Accounts& accounts, Outbox& outbox, Charge charge)
    : options_(options),
      accounts_(accounts),
      outbox_(outbox),
      charge_(std::move(charge)),
      dice_(options.seed) {}

void Matchmaker::update(double now) {
    now_ = now;
    for (auto room = rooms_.begin(); room != rooms_.end();) {
        room->update(now);
        const bool deserted = room->isDeserted();
        const bool rematches =
            !deserted && room->rematchSince() && now >= *room->rematchSince() + options_.wait;
        // The old room must still exist here, since it supplies the stayers. The new one goes to
        // the end of the list, which leaves this iterator valid, and is updated in this same pass.
        if (rematches) openRoom(room->model(), room->stayers());
        room = deserted || rematches ? rooms_.erase(room) : std::next(room);
    }
    // Not a structured binding: clang-tidy 16's optional check crashes on one in a function that reads an
    // optional.
    for (auto& entry : queues_) {
        // An empty queue keeps its old start time, so without this check it would soon open a room
        // of nothing but bots.
        if (!entry.second.people.empty()) fillQueue(entry.first, entry.second);
    }
}

void Matchmaker::handle(const PlayerId& player, const wire::Packet& packet) {
    dispatch<CGMatchStart, CGMatchCancle, CGRoomQuit, CGRoomOnlineJoin>(packet, *this, player);
    // The lookup follows the handlers, so the packet goes to the room where the player sits now,
    // not to one just left.
    if (Room* room = roomOf(player)) room->handle(player, packet);
}

void Matchmaker::drop(const PlayerId& player) {
    leaveQueue(player);
    if (Room* room = roomOf(player)) room->drop(player);
}

void Matchmaker::offerRejoin(const PlayerId& player) {
    if (const Room* room = roomOf(player); room && !room->game().isOver()) {
        outbox_.send(player, GCRoomOnlineJoin{kGameGoesOn, room->model(), room->id(),
                                              fmt::format("room{}", room->id())});
    } else if (accounts_.isInRoom(player)) {
        // Either the game has ended or a restart lost the room. Clearing the note keeps this
        // message from coming again at the next login.
        leaveRoom(player);
        outbox_.send(player, GCRoomOnlineJoin{kGameIsOver});
    }
}

Room* Matchmaker::roomOf(const PlayerId& player) {
    const auto found = std::ranges::find_if(rooms_, [&](const Room& room) { return room.seats(player); });
    return found == rooms_.end() ? nullptr : &*found;
}

void Matchmaker::onCGMatchStart(const PlayerId& player, const CGMatchStart& request) {
    leaveQueue(player);
    leaveRoom(player);
    const RoomModel model = modelOfDeal(options_.deal).value_or(request.roomModel);
    // An unknown mode is refused before queues_[model] could create a queue for it. The player has
    // left any earlier queue and room by then.
    if (!getGameStateConfig(model)) {
        outbox_.send(player, GCMatchCancle{accounts_.get(player).name});
        return;
    }

    Queue& queue = queues_[model];
    // The first person starts the clock, and bots left over from an earlier wait are dropped.
    if (queue.people.empty()) queue = {.since = now_};
    queue.people.push_back(player);
    reportProgress(model);
    if (std::ssize(queue.people) == seatCount(model)) openRoom(model, {});
}

void Matchmaker::onCGMatchCancle(const PlayerId& player, const CGMatchCancle&) {
    leaveQueue(player);
}

/// The room answers when there is one. The game may have ended, and its room gone, since the offer.
void Matchmaker::onCGRoomOnlineJoin(const PlayerId& player, const CGRoomOnlineJoin&) {
    if (roomOf(player)) return;
    leaveRoom(player);
    outbox_.send(player, GCRoomOnlineJoinEnd{});
    outbox_.send(player, GCRoomOnlineJoin{kGameIsOver});
}

void Matchmaker::leaveQueue(const PlayerId& player) {
    for (auto& [model, queue] : queues_) {
        if (std::erase(queue.people, player) > 0) reportProgress(model);
    }
}

void Matchmaker::leaveRoom(const PlayerId& player) {
    if (Room* room = roomOf(player)) room->leave(player);
    noteInRoom(player, false);
}

/// The note only matters after a restart, so a full disk must not keep anyone from playing.
void Matchmaker::noteInRoom(const PlayerId& player, bool inRoom) {
    try {
        accounts_.setInRoom(player, inRoom);
    } catch (const std::runtime_error& error) {
        options_.log(error.what());
    }
}

void Matchmaker::fillQueue(RoomModel model, Queue& queue) {
    const double waited = now_ - queue.since;
    const auto freeSeats = static_cast<double>(seatCount(model) - std::ssize(queue.people));
    // Tested first, so that a wait of zero opens the room at once and does not reach the division
    // below.
    if (waited >= options_.wait) {
        openRoom(model, std::exchange(queue.bots, {}));
    } else if (waited / options_.wait * freeSeats >= static_cast<double>(queue.bots.size() + 1)) {
        // Bots come evenly over the wait, at most one per update. With 10 seconds and 3 free
        // seats, the first is due after 10/3 seconds and the second after 20/3; the last seat is
        // filled as the room opens.
        queue.bots.push_back(newBot(queue.bots));
        reportProgress(model);
    }
}

void Matchmaker::reportProgress(RoomModel model) {
    const Queue& queue = queues_[model];
    std::vector<PlayerId> ids = queue.people;
    for (const Entrant& bot : queue.bots) {
        // With 4 seats, 3 people and 2 bots, the list shows the 3 people and 1 bot.
        if (std::ssize(ids) < seatCount(model)) ids.push_back(bot.id);
    }
    // The time sent is the whole wait rounded up, not what is left of it: 7.5 gives 8.
    const GCMatchResult progress{model, static_cast<int>(ids.size()),
                                 static_cast<int>(std::ceil(options_.wait)), ids};
    for (const PlayerId& player : queue.people)
        outbox_.send(player, progress);
}

void Matchmaker::openRoom(RoomModel model, const std::vector<Entrant>& stayers) {
    std::vector<Entrant> entrants;
    const auto hasFreeSeat = [&] { return std::ssize(entrants) < seatCount(model); };

    for (const Entrant& stayer : stayers) {
        // People who stay get no check for a free seat, so there must not be more of them than the
        // mode has seats.
        if (!stayer.isBot) entrants.push_back(stayer);
    }
    for (auto& waiting = queues_[model].people; !waiting.empty() && hasFreeSeat();
         waiting.erase(waiting.begin())) {
        entrants.push_back(personOf(waiting.front()));
        noteInRoom(waiting.front(), true);
    }
    const std::size_t people = entrants.size();
    for (const Entrant& stayer : stayers) {
        if (stayer.isBot && hasFreeSeat()) entrants.push_back(stayer);
    }
    while (hasFreeSeat())
        entrants.push_back(newBot(entrants));
    reportProgress(model);

    const int id = ++lastRoomId_;
    options_.log(fmt::format("room {} opens: {} seats, {} of them people", id, entrants.size(), people));
    rooms_.emplace_back(Room::Setup{id, model, std::move(entrants), options_.deal, dice_.next(), charge_,
                                    options_.actionSeconds},
                        outbox_, now_);
}

Entrant Matchmaker::personOf(const PlayerId& player) {
    const Account account = accounts_.get(player);
    return {.id = player, .name = account.name, .sex = account.sex, .look = accounts_.look(player)};
}

Entrant Matchmaker::newBot(const std::vector<Entrant>& others) {
    std::string name;
    do {
        name = randomName(dice_);
    } while (std::ranges::count(others, name, &Entrant::name) > 0);

    const FaceSex sex = dice_.below(2) == 0 ? FaceSex::Male : FaceSex::Female;
    // The number runs on across all queues and rooms, so two bots of one matchmaker do not share
    // an id.
    return {.id = fmt::format("bot{}", ++lastBotNumber_),
            .name = name,
            .sex = static_cast<int>(sex),
            .look = toWire(randomLook(dice_.next(), sex)),
            .isBot = true};
}

}  // namespace moonharbor::devserver
