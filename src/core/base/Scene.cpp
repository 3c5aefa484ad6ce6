/*
 * Connects the engine's touches, keys and window size to the tree of controls. A touch is
 * converted to a record, marked with an effect when a finger comes down, and then routed through
 * the children. Keys bypass the controls and go to hooks of the stage or to a debugging aid.
 */
#include "core/base/Scene.h"

#include "core/base/Stage.h"
#include "core/managers/UIManager.h"
#include "core/utils/Common.h"
#include "engine/base/Log.h"
#include "engine/input/TouchNode.h"
#include "engine/scene/SceneNode.h"
#include "native/Device.h"
#include "platform/Config.h"

namespace moonharbor {

// Only a move carries a delta; the other phases pass an empty one. The cancelled phase leaves the
// switch and takes the final return.
TouchRecord toTouchRecord(const engine::Touch& touch) {
    using enum engine::Touch::Phase;
    switch (touch.phase) {
        case Began: return {Event::Touch_began, touch.location, {}, touch.id};
        case Moved: return {Event::Touch_moved, touch.location, touch.delta, touch.id};
        case Ended: return {Event::Touch_ended, touch.location, {}, touch.id};
        case Cancelled: break;
    }
    return {Event::Touch_cancelled, touch.location, {}, touch.id};
}

Scene::Scene(std::string sceneName) : Control(std::move(sceneName), std::make_shared<engine::SceneNode>()) {
    auto& root = nodeAs<engine::SceneNode>();
    root.setContentSize(Stage::getInstance().winSize());
    root.onTouch = weakly(this, &Scene::onTouch);
    if (!Device::getInstance().isIos()) root.onKeyReleased = weakly(this, &Scene::onKeyReleased);
    openTimer();
}

std::shared_ptr<engine::SceneNode> Scene::sceneNode() const {
    return std::static_pointer_cast<engine::SceneNode>(sharedNode());
}

// The root screen is held weakly, so once it is destroyed callers get the scene again.
Control& Scene::getUI() {
    const auto ui = ui_.lock();
    return ui ? *ui : *this;
}

void Scene::onTouch(const engine::Touch& engineTouch) {
    auto record = toTouchRecord(engineTouch);
    touch(record);
    // The hook runs after routing, so the controls have already handled the touch by then.
    if (engineTouch.phase == engine::Touch::Phase::Ended && name != "login") {
        Stage::getInstance().hooks.triggerReLogin();
    }
}

bool Scene::touch(TouchRecord& record) {
    if (record.etype == Event::Touch_began) addTouchEff(record.p);
    return Control::touch(record);
}

// This listener works beside the root's own touch handler and does not route records. Each call
// adds another one, so calling twice would run onTouches twice for every finger.
void Scene::openTouches() {
    const auto listener = std::make_shared<engine::TouchNode>(engine::TouchNode::Fingers::All);
    listener->setHandler(weakly(this, [this](const engine::Touch& finger) {
        // The window reports one finger at a time.
        if (finger.phase == engine::Touch::Phase::Began) {
            trace("=============================touchs began:1");
            onTouches();
        } else if (finger.phase == engine::Touch::Phase::Ended) {
            trace("=============================touchs ended:1");
        }
    }));
    node().addChild(listener);
}

void Scene::onKeyReleased(engine::Key key) {
    const auto& stage = Stage::getInstance();
    // Outside debug mode only Escape passes, and that leaves the game only from the "main" scene.
    if (key != engine::Key::Escape && !Config::getInstance().Debug) return;
    switch (key) {
        case engine::Key::Escape:
            if (stage.isScene("main")) stage.hooks.exit();
            break;
        case engine::Key::R: stage.hooks.restartGame(); break;
        case engine::Key::T: Common::printTexInfo(); break;
        case engine::Key::K: stage.hooks.fakePhase(); break;
    }
}

void Scene::onWindowResized() {
    setContentSize(Stage::getInstance().winSize());
    // The loop walks a copy, so a child may change the list of children while it handles the
    // resize.
    for (const auto& entry : std::vector(getChildren())) {
        entry->onWindowResized();
    }
}

void Scene::clear() {
    Control::clear();
    UIManager::getInstance().reset();
}

}  // namespace moonharbor
