// Announces at daybreak who died in the night: nobody, one player, or two side by side.
#pragma once

#include "modules/room/PlayerData.h"
#include "modules/room/ui/result/BaseResultTipsUI.h"

namespace moonharbor {

class ResultTipsUI : public BaseResultTipsUI {
public:
    void refreshWithData(const GCRoomNightResult& night);
    void reset() override { showPage("dead", "titleDead"); }

private:
    struct Place;

    void showDead(const Player& player, const Place& place);
};

}  // namespace moonharbor
