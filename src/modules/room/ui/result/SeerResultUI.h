// Tells the seer, for two seconds, whether the player she examined is good or a wolf.
#pragma once

#include "config/RoomDefine.h"
#include "modules/room/ui/result/BaseResultTipsUI.h"

namespace moonharbor {

class SeerResultUI : public BaseResultTipsUI {
public:
    SeerResultUI() { durationTime_ = 2; }

    /// An empty seat closes the pop-up, even if it has not been added yet.
    void refreshWithData(CARD_TYPE card, int pos);
    void reset() override;

    void addStage() override;

private:
    bool hasNothingToShow_ = false;
};

}  // namespace moonharbor
