// The lobby frame: one tab at a time over a bottom bar, and the daily tip. The bar stays hidden, so the game
// tab is the only one that players see.
#pragma once

#include "core/base/BaseSceneUI.h"
#include "modules/face/FaceScreen.h"
#include "modules/master/ui/LobbyTab.h"

namespace moonharbor {

class MainUI : public BaseSceneUI, public FaceScreen {
public:
    MainUI();

    /// The tab shown.
    LobbyTab& bottomBarUI() const { return *bottomBarUI_; }

    /// "game" or "mine"; any other name is announced as coming, and shows the game tab.
    void switchBottomBarUI(std::string_view tabName);

    void showFace() override { bottomBarUI_->showFace(); }

private:
    void init() override;
    void showDailyTip();

    Control& panel_ = child("panel");
    std::shared_ptr<LobbyTab> bottomBarUI_;
};

}  // namespace moonharbor
