#include "modules/room/VoteTally.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace moonharbor {

VoteTally tallyVotes(const std::vector<VoteEntry>& votes, PlayerData& roster) {
    std::map<std::string, VoteTally::Row> rowsByVoted;
    std::set<std::string> voters;
    for (const VoteEntry& vote : votes) {
        const Player& voter = roster.getPlayerById(vote.id);
        const Player& voted = roster.getPlayerById(vote.id1);
        if (!isSeated(voter) || !isSeated(voted)) continue;

        VoteTally::Row& row = rowsByVoted[voted.id];
        row.voted = voted;
        row.voters.push_back(voter);
        voters.insert(voter.id);
    }

    VoteTally tally;
    for (const PlayerPtr& player : roster.getPlayerList()) {
        const bool tookPart = player->dead == DEAD_TYPE::ALIVE || rowsByVoted.contains(player->id);
        if (isSeated(*player) && tookPart && !voters.contains(player->id))
            tally.abstainers.push_back(*player);
    }
    std::ranges::sort(tally.abstainers, {}, &Player::pos);

    for (auto& [id, row] : rowsByVoted) {
        std::ranges::sort(row.voters, {}, &Player::pos);
        tally.rows.push_back(std::move(row));
    }
    std::ranges::sort(tally.rows, {}, [](const VoteTally::Row& row) {
        return std::pair(row.voters.size(), -*row.voted.pos);
    });
    return tally;
}

}  // namespace moonharbor
