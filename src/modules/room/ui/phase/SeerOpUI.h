// The seer's picker: anyone but herself and those she has already examined.
#pragma once

#include "modules/room/ui/BaseOpUI.h"
#include "modules/room/ui/phase/PickerSound.h"

namespace moonharbor {

class SeerOpUI : public BaseOpUI {
public:
    SeerOpUI() : BaseOpUI(PickKind::Seer) {}

    void clear() override;

protected:
    void init() override;
    std::optional<Phase> eventKey() const override { return Phase::ACTION; }
    bool checkCanSelect(const std::string& playerId) const override;
    void sendPick(const std::string& playerId, int op) override;

private:
    PickerSound sound_;
};

}  // namespace moonharbor
