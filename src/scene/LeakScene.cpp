/*
 * Turns the release of a touch into one of two actions, chosen by its x alone.
 */
#include "scene/LeakScene.h"

#include "core/base/Stage.h"
#include "native/Util.h"
#include "scene/LoginScene.h"

namespace moonharbor {

LeakScene::LeakScene() : Scene("leak") {}

void LeakScene::init() {
    addEventListener(Event::Released, &LeakScene::onRelease, this);
}

void LeakScene::onRelease(const TouchRecord& touch) {
    constexpr float kDivide = 500;
    // A touch at exactly 500 still counts as left.
    if (touch.p.x > kDivide) {
        Stage::getInstance().replaceScene(make<LoginScene>());
    } else {
        TZ::Util::printLeaks();
    }
}

}  // namespace moonharbor
