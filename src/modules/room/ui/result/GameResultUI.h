// The victory or defeat page as the viewer's camp sees it, with every player's head grouped by camp. It
// stays until OK is pressed or the next game begins.
#pragma once

#include "modules/room/PhaseRecord.h"
#include "modules/room/Protocol.h"
#include "modules/room/ui/BaseUI.h"

namespace moonharbor {

class GameResultUI : public BaseUI {
public:
    GameResultUI();

    /// Call once. The camp's fanfare or lament follows in a second, even if the page is closed by then.
    void refreshWithData(const GCRoomEndInfo& end);
    void reset();

protected:
    void init() override;
    void addNotification() override;

private:
    void onGameProcess(const PhaseRecord& phase);
};

}  // namespace moonharbor
