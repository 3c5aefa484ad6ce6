// Asks whether the player runs for sheriff. The room holds no election yet, and does not open it.
#pragma once

#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class SheriffUI : public BaseUI {
public:
    SheriffUI();

protected:
    void init() override;
    void initUIEvent() override;
    std::optional<Phase> eventKey() const override { return Phase::SHERIFF_START; }
    void updateDuration(int leftTime) override;

private:
    void sign(int op);
};

}  // namespace moonharbor
