/*
 * Gives a settlement page a backdrop as large as the window, and places both when the page enters
 * the stage.
 */
#include "legacy/ui/SettlementPage.h"

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"

namespace moonharbor::legacy {

namespace {

constexpr int kBackdropZ = -99;

}  // namespace

SettlementPage::SettlementPage(const std::string& layout, Color backdrop)
    : Control(layout + "Skin", {layout + ".plist", "res/common/an.plist"}),
      backdrop_(
          addChild(make<LayerColor>("backgroud", backdrop, Stage::getInstance().winSize()), kBackdropZ)) {
    backdrop_.touchEnabled = false;
}

void SettlementPage::addStage() {
    const auto& stage = Stage::getInstance();
    marginCenter();
    setPositionY(stage.uiBottom());
    // The backdrop is a child of the page, so this cancels the page's own offset. A page 800 wide
    // on a stage of 1000 gives x = -100.
    backdrop_.setPosition((getContentSize().width - stage.width()) / 2, -stage.uiBottom());
}

void SettlementPage::close() {
    UIManager::getInstance().removeUI(*this);
}

}  // namespace moonharbor::legacy
