/*
 * Opens the lobby on the game tab and decides whether the daily tip is due. switchBottomBarUI
 * swaps the current tab for a new one, and showFace goes to whichever tab is current. init must
 * switch to a tab before anything calls showFace, because bottomBarUI_ is null until then.
 */
#include "modules/master/ui/MainUI.h"

#include "core/ui/Controls.h"
#include "core/utils/Common.h"
#include "core/utils/DateTools.h"
#include "engine/io/KeyValueStore.h"
#include "modules/master/ui/GameTapUI.h"
#include "modules/master/ui/MainTipUI.h"
#include "modules/master/ui/MineTapUI.h"

namespace moonharbor {

MainUI::MainUI() : BaseSceneUI("res/master/MainSkin", {"res/master/Main-0.plist"}) {}

void MainUI::init() {
    BaseSceneUI::init();
    switchBottomBarUI("game");
    panel_.child<RadioButton>("game").setSelected(true);
    panel_.setVisible(false);
    showDailyTip();
}

void MainUI::switchBottomBarUI(std::string_view tabName) {
    if (bottomBarUI_) bottomBarUI_->removeFromParent();
    if (tabName == "mine") {
        bottomBarUI_ = make<MineTapUI>();
    } else {
        if (tabName != "game") Common::showMsg("敬请期待");
        bottomBarUI_ = make<GameTapUI>();
    }
    showFace();
    addChild(bottomBarUI_);
    // The new tab was added after the bar, so the bar has to be raised again.
    panel_.setTop();
}

void MainUI::showDailyTip() {
    auto& store = engine::KeyValueStore::getInstance();
    // The key holds the date but no player, so the tip comes once a day per store, whoever logs
    // in.
    const auto today = "firstLogin" + DateTools::toFormatString(DateTools::getTime(), "%Y%m%d");
    if (!store.getString(today).empty()) return;
    MainTipUI::show(*this);
    store.setString(today, "0");
    store.flush();
}

}  // namespace moonharbor
