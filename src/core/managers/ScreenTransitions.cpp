/*
 * Turns a screen's UI_EFFECT flags into actions that run on the control itself. A slide wins when
 * a screen asks for both a slide and a zoom. Opening needs no answer, but closing hands control
 * back through `finished`: at once without an effect, otherwise from a timer on the scene.
 */
#include "core/managers/ScreenTransitions.h"

#include "core/base/Stage.h"
#include "engine/action/Actions.h"

namespace moonharbor {

using namespace engine::actions;

namespace {

engine::ActionPtr slideLeft() {
    // The move is relative, so it serves both directions: a screen enters from x = width to 0 and
    // leaves from 0 to -width.
    return easeSineOut(moveBy(0.2, {-Stage::getInstance().width(), 0}));
}

/// Swells a little, then goes to `scale`.
engine::ActionPtr swellThen(float from, float scale, double seconds) {
    return sequence(easeSineOut(scaleTo(0.15, from * 1.1f)), easeSineOut(scaleTo(seconds, scale)));
}

// The parent is dereferenced unchecked; playOpeningEffect() has made sure that there is one.
void grow(Control& ui) {
    const auto& parent = *ui.getParent();
    const Size room = parent.getContentSize();
    const float lift = parent.name == "MainUI" ? Stage::getInstance().uiBottom() : 0;
    // Read before the 0.2 below overwrites it, so that the growth ends at the control's own scale.
    const float scale = ui.getScale();
    ui.setAnchorPoint(0.5f, 0.5f);
    ui.setPosition(room.width / 2, room.height / 2 + lift);
    ui.setScale(0.2f);
    ui.runAction(swellThen(scale, scale, 0.2));
}

}  // namespace

UI_EFFECT effectOf(const Control& ui) {
    const auto* screen = dynamic_cast<const HasUIEffect*>(&ui);
    return screen ? screen->uiEffect() : UI_EFFECT{};
}

void playOpeningEffect(Control& ui) {
    const auto effect = effectOf(ui);
    if (effect.kSlideIn) {
        ui.setPositionX(Stage::getInstance().width());
        ui.runAction(slideLeft());
    } else if (effect.kScaleIn && ui.getParent()) {
        grow(ui);
    }
}

void playClosingEffect(Control& ui, std::function<void()> finished) {
    const auto effect = effectOf(ui);
    if (!effect.kSlideOut && !effect.kScaleOut) return finished();

    ui.runAction(effect.kSlideOut ? slideLeft() : swellThen(ui.getScale(), 0, 0.15));

    // The scene keeps the time: it must take touches again even if the screen is removed meanwhile.
    auto& scene = Stage::getInstance().currentScene();
    scene.touchEnabled = false;
    // The delays match the actions above: 0.2 s for the slide, and 0.15 + 0.15 = 0.3 s for
    // swelling and shrinking.
    scene.runAction(sequence(delay(effect.kSlideOut ? 0.2 : 0.3),
                             call(weakly(&scene, [&scene, finished = std::move(finished)] {
                                 scene.touchEnabled = true;
                                 finished();
                             }))));
}

}  // namespace moonharbor
