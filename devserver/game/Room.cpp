/*
 * Runs one game for a fixed set of entrants: it seats them, passes their packets in and carries
 * the game's messages out. People's packets come through `handle`, and `update` sends the bots'
 * packets through it too, so both meet the same checks. Whatever the table tells a player comes
 * back to `deliver`, which picks the bot or the outer outbox. `update` sets the clock that the
 * other calls read. Once the game is over, ready marks and the owner's go lead to a rematch, which
 * the room only announces and dates.
 */
#include "devserver/game/Room.h"

#include <algorithm>

#include "config/MatchConfig.h"
#include "modules/match/Protocol.h"

namespace moonharbor::devserver {
namespace {

/// How long a game goes on for people who have all dropped.
constexpr double kUnattendedSeconds = 600;

std::vector<Player> playersOf(const std::vector<Entrant>& entrants) {
    std::vector<Player> players;
    players.reserve(entrants.size());
    for (const Entrant& entrant : entrants)
        players.push_back({.id = entrant.id, .name = entrant.name, .sex = entrant.sex});
    return players;
}

}  // namespace

// Members are built in the order the header declares them, and the initialisers rely on it:
// `playersOf` reads `entrants_`, and the shuffle needs `dice_` and `table_`. The model must have a
// row in `GameModelConfig`, since the result of `findRow` is dereferenced.
Room::Room(Setup setup, Outbox& outbox, double now)
    : id_(setup.id),
      entrants_(std::move(setup.entrants)),
      outbox_(outbox),
      dice_(setup.seed),
      table_(*findRow(GameModelConfig, setup.model), playersOf(entrants_), *this),
      game_(table_, setup.deck.empty() ? shuffledDeck(table_.rules(), dice_) : setup.deck, dice_,
            setup.charge, setup.actionSeconds),
      now_(now),
      lastAttended_(now) {
    // Drawn once and passed to every bot alike, while the second argument is a draw of each bot's
    // own.
    const std::uint64_t rumour = dice_.next();
    for (const Entrant& entrant : entrants_) {
        if (entrant.isBot) bots_.try_emplace(entrant.id, entrant.id, dice_.next(), rumour);
    }
    // The bots must exist by now, because these messages reach them through `deliver`. Everyone
    // has entered the room before `start` can send anything.
    for (const Player& player : table_.players()) {
        sendLooks(player);
        table_.tell(player, GCMatchRoomEnter{id_, model()});
        sendList(player, Phase::GAME_BEGIN);
    }
    game_.start(now);
}

void Room::update(double now) {
    // Set first, because `deliver` and `onCGRoomGo` read it while the game and the bots run.
    now_ = now;
    if (hasPersonWho(&Player::isPresent)) lastAttended_ = now;
    game_.update(now);
    for (auto& [id, bot] : bots_) {
        // Packets are taken one at a time, since handling one can make the same bot hear more.
        while (const auto packet = bot.takeDue(now)) {
            // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition checks it
            handle(id, *packet);
        }
    }
}

void Room::handle(const PlayerId& id, const wire::Packet& packet) {
    if (!seats(id)) return;
    Player& player = *table_.find(id);
    // Comes before the presence check: a dropped player is seated but not present, and this packet
    // is what brings them back.
    dispatch<CGRoomOnlineJoin>(packet, *this, player);
    if (!player.isPresent()) return;

    if (game_.isOver() && !rematchSince_) dispatch<CGRoomReady, CGRoomGo>(packet, *this, player);
    game_.handle(player, packet);
}

void Room::drop(const PlayerId& id) {
    Player* player = table_.find(id);
    if (!player || !player->isPresent()) return;
    // Cleared before anything is sent, so the dropped player is told nothing and the new lists
    // already show them as gone.
    player->online = false;
    table_.tellAll(GCRoomOnline{id, 1});
    sendLists();
    game_.noteAbsence(*player);
}

void Room::leave(const PlayerId& id) {
    if (!seats(id)) return;
    Player& player = *table_.find(id);
    // A game that is over decides first, so a survivor who goes then has not fled. The new value
    // also keeps the quit message from the leaver, who is no longer present.
    player.playing = game_.isOver()      ? PLAYING_TYPE::LEFT_AFTER_GAME
                     : player.isInPlay() ? PLAYING_TYPE::FLED
                                         : PLAYING_TYPE::LEFT_AFTER_DEATH;
    table_.tellAll(GCRoomQuit{player.id, player.playing});
    game_.noteAbsence(player);
}

// True for a dropped player too, since only leaving gives up a seat.
bool Room::seats(const PlayerId& id) const {
    return std::ranges::any_of(table_.players(),
                               [&](const Player& player) { return player.id == id && player.isSeated(); });
}

std::vector<Entrant> Room::stayers() const {
    std::vector<Entrant> stayers;
    for (const Player& player : table_.players()) {
        // `pos` counts from 1 in the order of `entrants_`, so seat 3 is entry 2.
        if (player.isPresent()) stayers.push_back(entrants_[player.pos - 1]);
    }
    return stayers;
}

bool Room::isDeserted() const {
    // During the game a dropped person still holds the room, but afterwards only a present one
    // does. Either way, if someone was last here at 1000, the room is deserted once the clock
    // passes 1600.
    return !hasPersonWho(game_.isOver() ? &Player::isPresent : &Player::isSeated) ||
           now_ - lastAttended_ > kUnattendedSeconds;
}

void Room::onCGRoomOnlineJoin(Player& player, const CGRoomOnlineJoin&) {
    if (!player.online) {
        // Told before the flag is set, so the returning player does not hear of their own return.
        table_.tellAll(GCRoomOnline{player.id, 0});
        player.online = true;
    }
    sendLooks(player);
    sendLists();
    game_.replay(player);
    for (const PlayerId& id : ready_)
        table_.tell(player, GCRoomReady{1, id});
    table_.tell(player, GCRoomOnlineJoinEnd{});
}

void Room::onCGRoomReady(Player& player, const CGRoomReady& request) {
    const bool ready = request.op == 1;
    if (ready) {
        ready_.insert(player.id);
    } else {
        ready_.erase(player.id);
    }
    table_.tellAll(GCRoomReady{ready, player.id});
}

void Room::onCGRoomGo(Player& player, const CGRoomGo&) {
    // The asker need not be marked ready, and absent players hold nobody up. A present bot must be
    // ready like anyone else.
    const bool allReady = std::ranges::all_of(table_.players(), [&](const Player& other) {
        return &other == &player || !other.isPresent() || ready_.contains(other.id);
    });
    if (&player != table_.owner() || !allReady) return;

    // From here `handle` no longer passes on ready or go, so a second go cannot announce another
    // match.
    rematchSince_ = now_;
    GCMatchResult result{.roomModel = model(), .imputedTime = findRow(MatchConfig, model())->imputedTime};
    for (const Entrant& stayer : stayers())
        result.list.push_back(stayer.id);
    result.cnt = static_cast<int>(result.list.size());
    table_.tellAll(GCRoomGo{});
    table_.tellAll(result);
}

void Room::deliver(const PlayerId& player, const wire::Packet& packet) {
    if (const auto bot = bots_.find(player); bot != bots_.end()) {
        bot->second.hear(packet, now_);
    } else {
        outbox_.deliver(player, packet);
    }
}

void Room::sendLooks(const Player& viewer) {
    if (bots_.contains(viewer.id)) return;
    GCFaceGetPlayerInfoList looks;
    // Lists every entrant, including those who have left since.
    for (const Entrant& entrant : entrants_)
        looks.list.push_back({entrant.id, entrant.look});
    table_.tell(viewer, looks);
}

void Room::sendList(const Player& viewer, Phase phase) const {
    table_.tell(viewer, GCRoomPlayerListInfo{table_.listFor(viewer), std::string(phaseKey(phase))});
}

/// Clients work the owner out from the last full list, so one follows every change of who is connected.
void Room::sendLists() const {
    for (const Player& viewer : table_.players())
        sendList(viewer, game_.phase());
}

// Bots are passed over, so they alone never keep a room open.
bool Room::hasPersonWho(bool (Player::*condition)() const) const {
    return std::ranges::any_of(table_.players(), [&](const Player& player) {
        return !bots_.contains(player.id) && (player.*condition)();
    });
}

}  // namespace moonharbor::devserver
