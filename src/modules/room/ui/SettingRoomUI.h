// The room's switches for music and sound effects. They hold for the run; nothing is stored or sent.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class SettingRoomUI : public Control {
public:
    SettingRoomUI();

protected:
    void init() override;

private:
    void onMusic();
    void onSound();
    void showSwitches();
};

}  // namespace moonharbor
