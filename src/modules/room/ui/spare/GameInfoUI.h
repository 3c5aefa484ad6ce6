// The frame of a summary of the game's days. The room does not open it yet, and it lists no days.
#pragma once

#include "modules/room/ui/result/BaseGameInfoUI.h"

namespace moonharbor {

class GameInfoUI : public BaseGameInfoUI {
public:
    void refreshWithData() {}

protected:
    void init() override {
        BaseGameInfoUI::init();
        name = "GameInfo";
        child("titleIcon").setVisible(true);
    }
};

}  // namespace moonharbor
