// The once-a-day notice over the lobby: it invites the player to dress their avatar and join the chat group.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class MainTipUI : public Control {
public:
    /// Opens over everything else in `parent`.
    static void show(Control& parent);

    MainTipUI();

private:
    void init() override;
    void blink(const FrameRecord& frame);

    double matchTime_ = 0;  // seconds since it opened
};

}  // namespace moonharbor
