// A day's ballot as players read it: who voted for whom, and who did not vote.
#pragma once

#include <vector>

#include "modules/room/PlayerData.h"

namespace moonharbor {

struct VoteTally {
    struct Row {
        Player voted;
        std::vector<Player> voters;  // by seat
    };

    std::vector<Row> rows;           // the fewest votes first, and among equals the highest seat
    std::vector<Player> abstainers;  // by seat
};

/// The votes that a tally can show, in the ballot's order: those of a seated player for a seated player, and
/// of each voter only the first. A server's ballot may name anyone, as often as it likes.
std::vector<VoteEntry> seatedVotes(const std::vector<VoteEntry>& votes, const PlayerData& roster);

/// Only seated players appear: a vote for anyone else is an abstention. A dead player is listed as
/// abstaining only if this ballot has votes for him, as the player just voted out has.
VoteTally tallyVotes(const std::vector<VoteEntry>& votes, const PlayerData& roster);

}  // namespace moonharbor
