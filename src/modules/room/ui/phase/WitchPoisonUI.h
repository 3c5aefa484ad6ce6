// The witch's picker for her poison: any living player, herself included.
#pragma once

#include "modules/room/ui/BaseOpUI.h"

namespace moonharbor {

class WitchPoisonUI : public BaseOpUI {
public:
    WitchPoisonUI() : BaseOpUI(PickKind::Witch) {}

protected:
    std::optional<Phase> eventKey() const override { return Phase::WITCH_USE_POISON; }
    void sendPick(const std::string& playerId, int op) override;
};

}  // namespace moonharbor
