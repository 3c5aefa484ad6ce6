// A player's card. The room does not open it yet, and it shows the layout's sample texts.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class PlayerInfoUI : public Control {
public:
    PlayerInfoUI()
        : Control("res/room/playerInfo/PlayerInfoSkin", {"res/room/playerInfo/PlayerInfo.plist"}) {}
};

}  // namespace moonharbor
