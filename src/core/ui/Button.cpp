/*
 * Turns touches into clicks and lets a picture show the press. For each touch, touch() first
 * redraws the face and raises the raw event, then follows the press through UiState's beganButton,
 * which the buttons share. A press that begins on another button therefore replaces this one, and
 * a cancelled touch voids it.
 */
#include "core/ui/Button.h"

#include "core/base/UiState.h"
#include "core/managers/UIManager.h"
#include "core/ui/Image.h"

namespace moonharbor {

Button::Button(SkinPtr skin) : Control(std::move(skin)) {
    touchChildren = false;
    if (closesSomething()) adjustTouchBox(10);
}

// Runs as the initializer of face_, before the constructor's body, so the pictures must already be
// children once Control is built. An Image is preferred to another Picture.
Picture& Button::findFace() const {
    Picture* found = getChildByType<Image>();
    if (!found) found = getChildByType<Picture>();
    if (!found) fail("button has no picture: " + name);
    return *found;
}

bool Button::setState(State state, bool force, bool isUseNormal) {
    const bool shown = face_.setState(state, force, isUseNormal);
    shader(state == State::Disable ? Shader::SHADER_TYPE_GRAY : Shader::Effect{});
    return shown;
}

bool Button::touch(TouchRecord& record) {
    if (!touchEnabled || !isVisible()) return touchParent;
    onTouchEvent(record);
    raiseTouch(record);

    auto& began = UiState::getInstance().beganButton;
    if (record.etype == Event::Touch_began) {
        began = this;
    } else if (record.etype == Event::Touch_cancelled) {
        began.reset();
    } else if (record.etype == Event::Touch_ended && began.is(this)) {
        // Cleared before the click handlers run, so they find no press pending.
        began.reset();
        UIManager::playMusic(closesSomething() ? "btnClose" : "btnClick");
        onClick();
        dispatchEvent(Event::Click, {record.p});
    }
    return touchParent;
}

void Button::onTouchEvent(const TouchRecord& record) {
    if (getState() == State::Disable) return;
    switch (record.etype) {
        case Event::Touch_began:
        case Event::Touch_over: setState(State::Down, true); break;
        case Event::Touch_moved: setState(State::Over); break;
        case Event::Touch_ended:
        case Event::Touch_out:
        case Event::Touch_cancelled: setState(State::Normal); break;
    }
}

}  // namespace moonharbor
