// The badge that names the day of a vote record.
#pragma once

#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class GameInfoDaysUI : public BaseUI {
public:
    enum class Time { Day, Night };

    GameInfoDaysUI();

    void setData(int day, Time time);

protected:
    void initUI() override { showIcon({}); }

private:
    void showIcon(std::optional<Time> time);
};

}  // namespace moonharbor
