// The day's ballot and its tie-break. A revealed idiot cannot be voted for.
#pragma once

#include "modules/room/ui/BaseOpUI.h"

namespace moonharbor {

class VoteUI : public BaseOpUI {
public:
    /// `phase` is VOTING or PK_VOTING: it times the ballot and chooses the message that a tap sends.
    explicit VoteUI(Phase phase) : phase_(phase) {}

protected:
    void init() override;
    std::optional<Phase> eventKey() const override { return phase_; }
    bool checkCanSelect(const std::string& playerId) const override;
    void sendPick(const std::string& playerId, int op) override;

private:
    bool isPKVoting() const { return phase_ == Phase::PK_VOTING; }

    const Phase phase_;
};

}  // namespace moonharbor
