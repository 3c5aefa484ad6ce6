// Makes the radio buttons among its children an exclusive choice, and raises "change" with the one clicked.
#pragma once

#include "core/ui/RadioButton.h"

namespace moonharbor {

class RadioButtonGroup : public Control {
public:
    using Control::Control;

    void onChildTouch(RadioButton& clicked) {
        if (clicked.getSelected()) return;
        if (!clicked.closed) {
            for (auto* button : getChildrenByType<RadioButton>()) {
                button->setSelected(button == &clicked);
            }
        }
        dispatchEvent(Event::Change, {clicked});
    }
};

}  // namespace moonharbor
