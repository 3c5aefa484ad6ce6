// Asks before the player leaves the room for the lobby.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class QuitRoomUI : public Control {
public:
    QuitRoomUI();

protected:
    void init() override;

private:
    void showQuestion();
    void onLeave();
};

}  // namespace moonharbor
