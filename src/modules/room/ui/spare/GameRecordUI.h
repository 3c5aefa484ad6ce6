// The review page of a finished game. The room does not open it yet; a record that arrives is only logged.
#pragma once

#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class GameRecordUI : public BaseUI {
public:
    GameRecordUI();

protected:
    void addNotification() override;

private:
    void onRoomRecord();
};

}  // namespace moonharbor
