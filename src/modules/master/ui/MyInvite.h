// The invitation page: the player's id, which is their invitation code, and how many they have invited.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class MyInvite : public Control {
public:
    MyInvite();

private:
    void init() override;
};

}  // namespace moonharbor
