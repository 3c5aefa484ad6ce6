// The layer of the display area that names the speaker's seat.
#pragma once

#include "modules/room/ui/NumberUI.h"

namespace moonharbor {

class DisplayInfoUI : public BaseUI {
public:
    DisplayInfoUI();

    void showNubmer(const Player& speaker);
    void hideNumber() { number_.setVisible(false); }
    void reset() { hideChildren(*this); }

protected:
    void initUI() override;

private:
    Control& number_ = child("number");
    NumberUI& badge_ = number_.addChild(make<NumberUI>());
};

}  // namespace moonharbor
