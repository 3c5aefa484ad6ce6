/*
 * Stretches the scroll view up to the title bar at the current interface scale and gives it the
 * agreement's text to move.
 */
#include "modules/master/ui/ReadMeUI.h"

#include "core/base/Stage.h"
#include "core/ui/Button.h"
#include "core/ui/ScrollView.h"

namespace moonharbor {

namespace {

/// How far the text reaches up under the title bar.
constexpr float kOverlap = 20;

}  // namespace

ReadMeUI::ReadMeUI() : Control("res/master/ReadMeSkin", {"res/master/ReadMe.plist"}) {}

void ReadMeUI::init() {
    const Stage& stage = Stage::getInstance();
    Control& top = child("top");
    // The bar must be placed before its position is used for the height below. A design height of
    // 1000 at a scale of 1.25 gives a margin of 200, and a scale of 1 gives 0.
    top.marginTop(stage.designSize().height * (stage.uiScale() - 1) / stage.uiScale());
    child<Button>("top.back").addEventListener(Event::Released, &ReadMeUI::onBack, this);

    auto& readme = child<ScrollView>("readme");
    readme.setContentSize(
        {readme.getContentSize().width, top.getPositionY() - readme.getPositionY() + kOverlap});
    readme.setMoveNode(takeChild(child("readMeCtrl")));
}

void ReadMeUI::onBack() {
    removeFromParent();
}

}  // namespace moonharbor
