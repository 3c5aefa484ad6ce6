// One day's vote, with its tie-break. A second tie, like a vote that nobody casts, exiles nobody.
#pragma once

#include <vector>

#include "devserver/game/Picks.h"

namespace moonharbor::devserver {

class Ballot {
public:
    explicit Ballot(Table& table) : table_(table) {}

    void open();
    void openTieBreak();
    void onCGRoomVoting(const Player& voter, const CGRoomVoting& pick) { vote(voter, pick.id, pick.op); }
    void onCGRoomPkVoting(const Player& voter, const CGRoomPkVoting& pick) { vote(voter, pick.id, pick.op); }

    /// Counts the votes and carries the outcome out, unless a tie-break must follow.
    void count();

    /// The players between whom a tie-break is due or under way; otherwise none.
    const std::vector<Player*>& tied() const { return tied_; }

    /// Who was voted out, even an idiot who survives it; may be null.
    Player* exiled() const { return exiled_; }

    /// The votes of the first round.
    void announceVotes(const Player& viewer) const;
    void announceTieBreak(const Player& viewer) const;

    /// Says nothing while a tie-break is due.
    void announceOutcome(const Player& viewer) const;

private:
    void vote(const Player& voter, const PlayerId& targetId, int op);
    void exile(Player& player);

    Table& table_;
    Picks picks_;
    bool isTieBreak_ = false;
    std::vector<Player*> tied_;
    std::vector<VoteEntry> votes_;
    std::vector<VoteEntry> tieBreakVotes_;
    Player* exiled_ = nullptr;
};

}  // namespace moonharbor::devserver
