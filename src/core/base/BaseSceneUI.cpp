/*
 * Keeps a root screen centred across the window, at set-up and after a resize.
 */
#include "core/base/BaseSceneUI.h"

#include "core/base/Stage.h"

namespace moonharbor {

void BaseSceneUI::init() {
    initUI();
    initUIEvent();
    addNotification();
    centerInWindow();
    // Last, so panel children added by the hooks are named too.
    exposePanelChildren();
}

void BaseSceneUI::centerInWindow() {
    setPositionX((Stage::getInstance().width() - getSkin()->width) / 2);
}

void BaseSceneUI::onWindowResized() {
    centerInWindow();
}

void BaseSceneUI::clear() {
    removeNotification();
    Control::clear();
}

}  // namespace moonharbor
