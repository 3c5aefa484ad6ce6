/*
 * Turns a raw ballot into rows for display. seatedVotes filters it first; tallyVotes then groups
 * what is left by target, looks for abstainers in the roster, and sorts people by seat and rows by
 * vote count.
 */
#include "modules/room/VoteTally.h"

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <set>

namespace moonharbor {

std::vector<VoteEntry> seatedVotes(const std::vector<VoteEntry>& votes, const PlayerData& roster) {
    const auto isSeatedId = [&roster](const std::string& id) {
        const PlayerPtr player = roster.findPlayer(id);
        return player && isSeated(*player);
    };
    std::vector<VoteEntry> seated;
    std::set<std::string> voters;
    for (const VoteEntry& vote : votes) {
        // The insert comes last, so a rejected vote does not use up the voter: after A's vote for
        // a stranger, A's vote for B still counts.
        if (isSeatedId(vote.id) && isSeatedId(vote.id1) && voters.insert(vote.id).second)
            seated.push_back(vote);
    }
    return seated;
}

VoteTally tallyVotes(const std::vector<VoteEntry>& votes, const PlayerData& roster) {
    std::map<std::string, VoteTally::Row> rowsByVoted;
    std::set<std::string> voters;
    for (const VoteEntry& vote : seatedVotes(votes, roster)) {
        const PlayerPtr voter = roster.findPlayer(vote.id);
        const PlayerPtr voted = roster.findPlayer(vote.id1);
        VoteTally::Row& row = rowsByVoted[voted->id];
        row.voted = *voted;
        row.voters.push_back(*voter);
        voters.insert(voter->id);
    }

    VoteTally tally;
    for (const PlayerPtr& player : roster.getPlayerList()) {
        const bool tookPart = player->dead == DEAD_TYPE::ALIVE || rowsByVoted.contains(player->id);
        if (isSeated(*player) && tookPart && !voters.contains(player->id))
            tally.abstainers.push_back(*player);
    }
    std::ranges::sort(tally.abstainers, {}, &Player::pos);

    for (VoteTally::Row& row : std::views::values(rowsByVoted)) {
        std::ranges::sort(row.voters, {}, &Player::pos);
        tally.rows.push_back(std::move(row));
    }
    std::ranges::sort(tally.rows, {}, [](const VoteTally::Row& row) {
        // Seats 3 and 7 with two votes each and seat 9 with one give (2, -3), (2, -7) and (1, -9),
        // so the order is 9, 7, 3.
        return std::pair(row.voters.size(), -*row.voted.pos);
    });
    return tally;
}

}  // namespace moonharbor
