// A page of the lobby frame.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class LobbyTab : public Control {
public:
    using Control::Control;

    /// Draws the own avatar in place of an earlier drawing; nothing until the look has arrived.
    virtual void showFace() = 0;
};

}  // namespace moonharbor
