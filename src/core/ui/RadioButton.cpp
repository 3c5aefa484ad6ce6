/*
 * Keeps the selection apart from the button's state and shows it through that state. A click goes
 * to the parent group if there is one, which decides for all its buttons.
 */
#include "core/ui/RadioButton.h"

#include "core/ui/RadioButtonGroup.h"

namespace moonharbor {

void RadioButton::setSelected(bool selected) {
    if (selected == selected_) return;
    // Set before the events, so listeners read the new value.
    selected_ = selected;
    setState(selected ? State::Down : State::Normal, true);
    if (selected) dispatchEvent(Event::Selected, {*this});
    dispatchEvent(Event::Change, {*this});
}

void RadioButton::onClick() {
    if (getState() == State::Disable) return;
    if (auto* group = dynamic_cast<RadioButtonGroup*>(getParent())) {
        group->onChildTouch(*this);
    } else {
        setSelected(!selected_);
    }
}

}  // namespace moonharbor
