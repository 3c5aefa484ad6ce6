// A panel of buttons for claiming a role. The room does not open it yet, and the buttons send nothing.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class JumpRoleUI : public Control {
public:
    JumpRoleUI() : Control("res/room/jumpRole/JumpRoleSkin", {"res/room/jumpRole/JumpRole.plist"}) {}
};

}  // namespace moonharbor
