/*
 * Holds the players of a game in seat order, decides which camp has won, and builds each viewer's
 * list with the cards they may not know masked. Death and departure only mark a player's record
 * and never remove it, so `winner` and `deadCount` work by counting the records afresh.
 */
#include "devserver/game/Table.h"

#include <algorithm>

namespace moonharbor::devserver {

Table::Table(const GameModel& rules, std::vector<Player> players, Outbox& outbox)
    : rules_(rules), players_(std::move(players)), outbox_(outbox) {
    // Positions count from 1, so a player's index in the vector is `pos - 1`.
    int pos = 0;
    for (Player& player : players_)
        player.pos = ++pos;
}

Player* Table::find(const PlayerId& id) {
    const auto found = std::ranges::find(players_, id, &Player::id);
    return found == players_.end() ? nullptr : &*found;
}

Player* Table::findInPlay(const PlayerId& id) {
    Player* player = find(id);
    return player && player->isInPlay() ? player : nullptr;
}

bool Table::holds(CARD_TYPE card) const {
    return std::ranges::find(players_, card, &Player::card) != players_.end();
}

// The role moves to the next present seat when the owner drops, and back again if they rejoin.
const Player* Table::owner() const {
    const auto found = std::ranges::find_if(players_, &Player::isPresent);
    return found == players_.end() ? nullptr : &*found;
}

std::optional<Camp> Table::winner() const {
    // Before the deal every card is hidden and would count as a god below, so the villagers would
    // win at once for want of wolves.
    if (holds(CARD_TYPE::Hidden)) return {};

    struct Side {
        int dealt = 0;
        int left = 0;
        // A group that was never dealt is not wiped out, so a deck without gods is not lost from
        // the start.
        bool isWipedOut() const { return dealt > 0 && left == 0; }
    } wolves, villagers, gods;
    for (const Player& player : players_) {
        Side& side = player.card == CARD_TYPE::Wolf    ? wolves
                     : player.card == CARD_TYPE::Human ? villagers
                                                       : gods;
        ++side.dealt;
        // One who has fled is not in play, so fleeing weakens a camp just as dying does.
        side.left += player.isInPlay();
    }

    // The wolves strike before the poison works, so they win a night that ends both camps.
    const bool wolvesWin = rules_.win == WolfGoal::AllGood ? villagers.left + gods.left == 0
                                                           : villagers.isWipedOut() || gods.isWipedOut();
    // With both villagers dead, and 3 gods and 1 wolf left, the wolves win, unless the goal is
    // `AllGood`, under which the 3 gods keep the game open.
    if (wolvesWin) return Camp::Wolves;
    if (wolves.left == 0) return Camp::Villagers;
    return {};
}

void Table::kill(Player& player, DEAD_TYPE cause) {
    player.dead = cause;
    // Can only turn `revealed` on, so a card shown earlier stays shown.
    player.revealed |= rules_.show;
}

std::size_t Table::deadCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        players_, [](const Player& player) { return player.dead != DEAD_TYPE::ALIVE; }));
}

Protocol::PlayerData Table::recordOf(const Player& player, const Player& viewer) {
    const bool fellowWolves = player.card == CARD_TYPE::Wolf && viewer.card == CARD_TYPE::Wolf;
    // The viewer is recognised by address, so both arguments must be the table's own players and
    // not copies.
    const bool visible = &player == &viewer || player.revealed || fellowWolves;
    // `isOnline` is 0 for a connected player, the same sense as in `GCRoomOnline`, hence the
    // negation.
    return {.id = player.id,
            .name = player.name,
            .card = visible ? player.card : CARD_TYPE::Hidden,
            .show = player.revealed,
            .sex = player.sex,
            .icon = 0,
            .dead = player.dead,
            .pos = player.pos,
            .sheriff = SHERIFF_TYPE::NONE,
            .playing = player.playing,
            .isOnline = !player.online,
            .ext = player.lostVote};
}

std::vector<Protocol::PlayerData> Table::listFor(const Player& viewer) const {
    std::vector<Protocol::PlayerData> list;
    list.reserve(players_.size());
    for (const Player& player : players_)
        list.push_back(recordOf(player, viewer));
    return list;
}

void Table::showIfRevealed(const Player& viewer, const Player* player) const {
    if (player && player->revealed) tell(viewer, GCRoomShowCard{player->id, player->card});
}

}  // namespace moonharbor::devserver
