/*
 * Opens and closes panels with a mask behind them, and runs small effects on lists of objects. A
 * tap on the mask, or hide with the Scale effect, shrinks the panel first, and the end of that
 * animation calls hide again to take away the mask and the panel. The mask is found by its name
 * under the panel's parent, so panels with the same parent share one.
 */
#include "legacy/ui/ActionUI.h"

#include "core/base/Stage.h"
#include "core/managers/ScreenTransitions.h"
#include "core/managers/UIManager.h"
#include "engine/action/Actions.h"

namespace moonharbor::legacy::ActionUI {

using namespace engine::actions;

namespace {

engine::ActionPtr easeScale(double seconds, float scale) {
    return easeSineOut(scaleTo(seconds, scale));
}

}  // namespace

void show(DisplayObject& panel, Effect effect) {
    if (effect == Effect::None) return panel.setVisible(true);
    addLayer(panel);
    // Must follow addLayer: it raises the panel, which would otherwise lie under the mask just
    // added.
    scale(panel);
}

void hide(DisplayObject& panel, Effect effect) {
    if (effect == Effect::Scale) return scaleHide(panel);
    removeLayer(panel);
    panel.setVisible(false);
}

void addLayer(DisplayObject& panel) {
    auto* parent = panel.getParent();
    if (!parent) return;
    if (auto* current = UIManager::getInstance().getCurrentUI()) current->setTop();
    parent->removeChildByName(kMask);

    auto& mask = parent->addChild(UIManager::newGrayLayer(std::string(kMask)));
    mask.touchParent = false;
    mask.addEventListener(
        Event::Released, [&panel] { scaleHide(panel); }, &panel);
    // The parent may lie anywhere in the window, all of which the mask is to cover.
    mask.setPosition(parent->node().convertToNodeSpace({0, -Stage::getInstance().uiBottom()}));
}

void removeLayer(DisplayObject& panel) {
    const auto& manager = UIManager::getInstance();
    auto* screen = manager.topChild() ? manager.topChild() : manager.getCurrentUI();
    if (screen && effectOf(*screen).kFull) screen->setTop();
    if (auto* parent = panel.getParent()) parent->removeChildByName(kMask);
}

void scale(DisplayObject& panel) {
    const auto* parent = panel.getParent();
    if (!parent) return;
    const Size room = parent->getContentSize();
    panel.setTop();
    panel.setVisible(true);
    panel.setAnchorPoint(0.5f, 0.5f);
    panel.setPosition(room.width / 2, room.height / 2);
    panel.setScale(0.2f);
    panel.stopAllActions();  // a closing still under way would hide it again
    panel.runAction(sequence(easeScale(0.15, 1.1f), easeScale(0.2, 1)));
}

void scaleHide(DisplayObject& panel) {
    panel.stopAllActions();
    // The panel stays visible and masked for the 0.3 seconds that this takes; weakly covers the
    // case that it is destroyed meanwhile.
    panel.runAction(
        sequence(easeScale(0.15, 1.1f), easeScale(0.15, 0), call(weakly(&panel, [&panel] { hide(panel); }))));
}

void joint(const Group& group) {
    const auto pending = std::make_shared<std::function<void()>>(group.callback);
    const auto arrived = [pending] {
        // All objects share one callback, and the exchange empties it: with three objects, the
        // first to arrive calls it and the other two find nothing. If all the lists are empty, it
        // never runs.
        if (const auto callback = std::exchange(*pending, nullptr)) callback();
    };
    const auto slideIn = [&](const Objects& objects, Vec2 side) {
        for (auto* object : objects) {
            const Size size = object->getContentSize();
            const Vec2 away{side.x * size.width, side.y * size.height};
            // Starts the object its own size away: one on the left that is 120 wide is put 120
            // further left, then moves back by 120.
            object->setPosition(object->getPosition() + away);
            object->runAction(sequence(easeSineOut(moveBy(0.2, away * -1)), call(arrived)));
        }
    };
    slideIn(group.left, {-1, 0});
    slideIn(group.right, {1, 0});
    slideIn(group.up, {0, 1});
}

void bounce(const Objects& list) {
    for (auto* object : list) {
        object->runAction(repeatForever(sequence(easeScale(0.7, 1.1f), easeScale(0.7, 1))));
    }
}

void stop(const Objects& list) {
    for (auto* object : list) {
        object->stopAllActions();
        // The pulse may have been cut off partway, at a scale such as 1.05.
        object->setScale(1);
    }
}

}  // namespace moonharbor::legacy::ActionUI
