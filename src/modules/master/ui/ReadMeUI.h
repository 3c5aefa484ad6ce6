// The user agreement: a text that scrolls under a title bar. It is laid out at half the design size.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class ReadMeUI : public Control {
public:
    ReadMeUI();

private:
    void init() override;
    void onBack();
};

}  // namespace moonharbor
