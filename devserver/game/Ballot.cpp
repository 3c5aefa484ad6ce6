/*
 * Holds a day's vote in one round or two: open(), the votes and count(), and then, if tied() is
 * not empty, openTieBreak(), more votes and another count(). Counting also carries out the exile
 * and stores what the announcements send.
 */
#include "devserver/game/Ballot.h"

#include <algorithm>

namespace moonharbor::devserver {

void Ballot::open() {
    picks_.clear();
    tied_.clear();
    isTieBreak_ = false;
    exiled_ = nullptr;
}

void Ballot::openTieBreak() {
    // `tied_` is kept, because vote() checks the new picks against it.
    picks_.clear();
    isTieBreak_ = true;
}

void Ballot::vote(const Player& voter, const PlayerId& targetId, int op) {
    Player* target = table_.find(targetId);
    if (!voter.isOnBallot() || !target || !target->isOnBallot()) return;

    if (!isTieBreak_ || std::ranges::count(tied_, target) > 0) {
        picks_.apply(voter, *target, op);
    } else if (op == 1) {
        // The client lets any seat be picked and shows the newest pick, so the older one must not count.
        for (Player* candidate : tied_)
            picks_.apply(voter, *candidate, 0);
    }
}

void Ballot::count() {
    // Each round has its own list, so the first can still be announced after a tie-break.
    std::vector<VoteEntry>& entries = isTieBreak_ ? tieBreakVotes_ : votes_;
    entries.clear();
    for (const auto [voter, target] : picks_.standing())
        entries.push_back({voter->id, target->id});

    const std::vector<Player*> leaders = picks_.leaders();
    // Two leaders in the first round become `tied_`. Two leaders in the tie-break leave it empty
    // and `exiled_` null, which ends the vote.
    tied_.clear();
    if (leaders.size() == 1) {
        exile(*leaders.front());
    } else if (!isTieBreak_) {
        tied_ = leaders;
    }
}

void Ballot::exile(Player& player) {
    exiled_ = &player;
    if (player.card == CARD_TYPE::Idiot) {
        // The idiot is not killed; `lostVote` also makes announceOutcome() send the record after
        // the outcome.
        player.revealed = player.lostVote = true;
    } else {
        table_.kill(player, DEAD_TYPE::BeVote);
    }
}

void Ballot::announceVotes(const Player& viewer) const {
    table_.tell(viewer, GCRoomVotingRet{votes_});
}

void Ballot::announceTieBreak(const Player& viewer) const {
    table_.tell(viewer, GCRoomPkVotingRet{tieBreakVotes_});
}

void Ballot::announceOutcome(const Player& viewer) const {
    if (!tied_.empty()) return;
    table_.showIfRevealed(viewer, exiled_);
    table_.tell(viewer, GCRoomDayVotingResult{idOf(exiled_)});

    // The client takes whoever the outcome names for dead.
    if (exiled_ && exiled_->lostVote)
        table_.tell(viewer, GCRoomPlayerInfo{Table::recordOf(*exiled_, viewer)});
}

}  // namespace moonharbor::devserver
