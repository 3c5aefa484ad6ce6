// A toggle of two pictures: the "down" one lies over the "normal" one while it is selected. It raises no
// event of its own; owners listen to its touches and read getSelected().
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class CheckBox : public Control {
public:
    explicit CheckBox(const SkinPtr& skin);

    bool getSelected() const { return check_ && check_->isVisible(); }
    void setSelected(bool selected) { setState(selected ? State::Down : State::Normal); }
    /// A state without a picture changes nothing.
    void setState(State state);

    bool touch(TouchRecord& record) override;

private:
    DisplayObject* addPicture(State state, std::string pictureName);

    DisplayObject* check_ = nullptr;  // a child, and never removed
};

}  // namespace moonharbor
