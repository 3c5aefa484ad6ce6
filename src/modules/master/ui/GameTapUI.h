// The lobby's game tab: the player's name, avatar and balances over the mode cards that lead into matching.
#pragma once

#include <vector>

#include "config/RoomDefine.h"
#include "modules/master/ui/LobbyTab.h"
#include "modules/master/ui/SpeechBubble.h"

namespace moonharbor {

class GameTapUI : public LobbyTab {
public:
    GameTapUI();

    void showFace() override;

    /// The tab does not follow the balances; it shows them as they are when it is built, and on this call.
    void showMoney();

private:
    void init() override;
    void setupTopBar();
    void setupCards();
    void setupSpeak();
    void onFrame(const FrameRecord& frame);
    void onMatch(RoomModel mode);
    void onMyInviteTouch();

    Control& topBar_ = child("topBar");
    Control& model_ = child("model");
    Image& headIcon_ = topBar_.child<Image>("headPanel.headPanel.headIcon");
    std::vector<SpeechBubble> bubbles_;
};

}  // namespace moonharbor
