// The record of today's ballot, laid over the display area for the length of its phase.
#pragma once

#include "modules/room/ui/result/BaseGameInfoUI.h"

namespace moonharbor {

class VoteRecordUI : public BaseGameInfoUI {
public:
    /// Shows the newest day of the history; `list` takes the place of its votes.
    void refreshWithData(const std::optional<std::vector<VoteEntry>>& list = {});

protected:
    void init() override;
    std::optional<Phase> eventKey() const override { return Phase::VOTING_RESULT; }
};

}  // namespace moonharbor
