// One touch target whose face, its first picture, shows the press. It raises "click" when a touch that
// began on it ends on it.
#pragma once

#include "core/base/Control.h"
#include "core/ui/Label.h"
#include "core/ui/Picture.h"

namespace moonharbor {

class Button : public Control {
public:
    static constexpr State UI_BUTTON_NORMAL = State::Normal;
    static constexpr State UI_BUTTON_DOWN = State::Down;
    static constexpr State UI_BUTTON_OVER = State::Over;
    static constexpr State UI_BUTTON_DISABLE = State::Disable;

    explicit Button(SkinPtr skin);

    Picture& face() const { return face_; }
    /// The first label, or null.
    Label* caption() const { return getChildByType<Label>(); }

    /// Disable only draws the face grey and still: the button goes on clicking until setEnabled(false).
    bool setState(State state, bool force = false, bool isUseNormal = false);
    State getState() const { return face_.getState(); }
    void setEnabled(bool value) { enabled = touchEnabled = value; }

    bool touch(TouchRecord& record) override;

protected:
    virtual void onTouchEvent(const TouchRecord& record);
    /// Runs just before "click" is raised.
    virtual void onClick() {}

    void applyEffect(const Shader::Effect& effect) override { face_.shader(effect); }

private:
    Picture& findFace() const;
    bool closesSomething() const { return name == "close" || name == "back"; }

    Picture& face_ = findFace();
};

}  // namespace moonharbor
