/*
 * Slides the two leaves of the gate apart or together, with a matching sound, when the wanted
 * state differs from the one held in isOpen_.
 */
#include "modules/room/ui/display/DisplayTopUI.h"

#include "core/base/Stage.h"
#include "engine/action/Actions.h"
#include "modules/room/RoomCommon.h"

namespace moonharbor {
namespace {

constexpr double kSlideSeconds = 1;

}  // namespace

DisplayTopUI::DisplayTopUI()
    : Control("res/room/displayTop/DisplayTopSkin", {"res/room/displayTop/DisplayTop-0.plist"}) {}

void DisplayTopUI::doorAnimation(bool open) {
    if (isOpen_ == open) return;
    isOpen_ = open;

    const auto slide = [open](DisplayObject& leaf, float closedX, float openX) {
        leaf.stopAllActions();
        // Each slide starts from the opposite end, so a leaf interrupted halfway jumps there
        // first.
        leaf.setPositionX(open ? closedX : openX);
        leaf.runAction(engine::actions::moveTo(kSlideSeconds, {open ? openX : closedX, 0}));
    };
    DisplayObject& left = child<DisplayObject>("door.leftDoor");
    const float leafWidth = left.getContentSize().width;
    const float doorWidth = child("door").getContentSize().width;
    const float margin = Stage::getInstance().uiLeft();
    // With leaves 300 wide, a door of 600 and a margin of 40, opening moves the left leaf from 0
    // to -340 and the right one from 300 to 640.
    slide(left, 0, -leafWidth - margin);
    slide(child<DisplayObject>("door.rightDoor"), doorWidth - leafWidth, doorWidth + margin);

    RoomCommon::playEffect(open ? "open_door" : "close_door");
}

}  // namespace moonharbor
