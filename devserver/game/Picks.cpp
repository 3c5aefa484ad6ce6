/*
 * Holds at most one pick for each player and finds the targets with the most. Picks of players who
 * have left are not erased but filtered out by standing, on which leaders builds.
 */
#include "devserver/game/Picks.h"

#include <algorithm>

namespace moonharbor::devserver {

bool Picks::apply(const Player& by, Player& target, int op) {
    // Withdrawing must name the target that was picked, or nothing changes and the result is
    // false.
    if (op == 0)
        return std::erase_if(picks_, [&](Pick pick) { return pick.by == &by && pick.target == &target; }) > 0;
    if (op != 1) return false;

    std::erase_if(picks_, [&](Pick pick) { return pick.by == &by; });
    picks_.push_back({&by, &target});
    return true;
}

std::vector<Picks::Pick> Picks::standing() const {
    std::vector<Pick> picks = picks_;
    std::erase_if(picks, [](Pick pick) { return !pick.by->isSeated() || !pick.target->isSeated(); });
    std::ranges::sort(picks, {}, [](Pick pick) { return pick.by->pos; });
    return picks;
}

std::vector<Player*> Picks::leaders() const {
    const std::vector<Pick> picks = standing();
    std::vector<Player*> leaders;
    std::ptrdiff_t most = 0;
    for (const Pick pick : picks) {
        const std::ptrdiff_t count = std::ranges::count(picks, pick.target, &Pick::target);
        // With picks for 3, 5 and 5, seat 3 leads with one until seat 5 counts two and clears the
        // list. Equal counts stay together as a tie.
        if (count > most) leaders.clear();
        most = std::max(most, count);
        if (count == most && std::ranges::count(leaders, pick.target) == 0) leaders.push_back(pick.target);
    }
    // Seat order makes a draw among tied targets independent of who picked whom.
    std::ranges::sort(leaders, {}, &Player::pos);
    return leaders;
}

}  // namespace moonharbor::devserver
