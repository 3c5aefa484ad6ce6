// The lobby's profile tab. Of its rows, only the invitation leads anywhere.
#pragma once

#include "modules/master/ui/LobbyTab.h"

namespace moonharbor {

class MineTapUI : public LobbyTab {
public:
    MineTapUI();

    void showFace() override;

private:
    void init() override;
};

}  // namespace moonharbor
