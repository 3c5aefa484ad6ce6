/*
 * Opens empty: init shades the room and calls the subclass's reset, and showPage and showPortrait
 * fill the board later.
 */
#include "modules/room/ui/result/BaseResultTipsUI.h"

#include <fmt/core.h>

#include "modules/room/ui/FaceClip.h"

namespace moonharbor {

BaseResultTipsUI::BaseResultTipsUI()
    : BaseUI("res/room/resultTips/ResultTipsSkin", {"res/room/resultTips/ResultTips-0.plist"}) {}

void BaseResultTipsUI::init() {
    BaseUI::init();
    shadeRoom(*this);
    reset();
}

void BaseResultTipsUI::showPage(std::string_view page, std::string_view title) {
    showOnly(*this, page);
    // showOnly has just hidden these two, which every page needs behind it.
    child<DisplayObject>("maskbg").setVisible(true);
    child<DisplayObject>("background").setVisible(true);
    showOnly(child(page), title);
}

void BaseResultTipsUI::showPortrait(Control& panel, std::string_view stem, const std::string& playerId,
                                    float raise) {
    panel.addChild(
        make<FaceClip>(playerId, panel, panel.child<DisplayObject>(fmt::format("{}Icon", stem)), raise));
    // The clip was added last, so the grid is raised above it again to frame the avatar.
    panel.child<DisplayObject>(fmt::format("{}Grid", stem)).setTop();
}

}  // namespace moonharbor
