/*
 * Shows a formatted rule in a rich text that init lays over the area of the plain label.
 */
#include "legacy/ui/RuleUI.h"

namespace moonharbor::legacy {

void RuleUI::init() {
    RulePopup::init();
    const Skin& area = *contentLabel_.getSkin();
    body_.setContentSize({kBodyWidth, 0});
    // The x is the middle of the 500 wide body, 250 from the area's left edge.
    body_.setPosition(area.x + kBodyWidth / 2, area.y + area.height);
    body_.setColor(kInk);
    body_.setVerticalSpace(5);
    body_.setVisible(false);
    child("descView").setVisible(false);
}

void RuleUI::showFormatted(const std::string& markup) {
    body_.setString(markup);
    body_.setVisible(true);
}

}  // namespace moonharbor::legacy
