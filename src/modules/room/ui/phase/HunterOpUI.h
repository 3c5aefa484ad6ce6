// The picker for the hunter's last shot.
#pragma once

#include "modules/room/ui/BaseOpUI.h"
#include "modules/room/ui/phase/PickerSound.h"

namespace moonharbor {

class HunterOpUI : public BaseOpUI {
public:
    /// `phase` is the one that opens the picker, and times it.
    explicit HunterOpUI(Phase phase) : BaseOpUI(PickKind::Hunter), phase_(phase) {}

    void clear() override;

protected:
    void init() override;
    std::optional<Phase> eventKey() const override { return phase_; }
    void sendPick(const std::string& playerId, int op) override;

private:
    const Phase phase_;
    PickerSound sound_;
};

}  // namespace moonharbor
