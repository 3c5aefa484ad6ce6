// An invisible handle that drags its parent window, and brings it to the front when touched.
#pragma once

#include <optional>

#include "core/base/Control.h"

namespace moonharbor {

class DragBar : public Control {
public:
    explicit DragBar(const SkinPtr& skin) : Control(skin, std::make_shared<engine::Node>()) {}

    bool touch(TouchRecord& record) override {
        auto* window = getParent();
        if (!window) return touchParent;

        if (record.etype == Event::Touch_began) {
            finger_ = record.p;
            window->setTop();
        } else if (record.etype == Event::Touch_moved && finger_) {
            window->setPosition(window->getPosition() + record.p - std::exchange(*finger_, record.p));
        } else if (record.etype == Event::Touch_ended || record.etype == Event::Touch_cancelled) {
            finger_.reset();
        }
        return touchParent;
    }

private:
    std::optional<Vec2> finger_;  // while the bar is held
};

}  // namespace moonharbor
