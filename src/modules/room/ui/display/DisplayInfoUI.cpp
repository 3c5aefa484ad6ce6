/*
 * Shows the speaker's number badge: initUI hides the layer's children, and showNubmer fills the
 * badge before its holder becomes visible.
 */
#include "modules/room/ui/display/DisplayInfoUI.h"

namespace moonharbor {

DisplayInfoUI::DisplayInfoUI()
    : BaseUI("res/room/displayInfo/DisplayInfoSkin", {"res/room/displayInfo/DisplayInfo-0.plist"}) {}

void DisplayInfoUI::initUI() {
    reset();
    badge_.setScale(1.9f);
    badge_.setPosition(-10, -28);
}

void DisplayInfoUI::showNubmer(const Player& speaker) {
    badge_.setData(&speaker);
    number_.setVisible(true);
}

}  // namespace moonharbor
