// The matching screen, laid over the lobby. Building it asks the server to match; it then shows how far
// matching has come, until the server opens a room or either side cancels.
#pragma once

#include "config/RoomDefine.h"
#include "core/base/BaseSceneUI.h"

namespace moonharbor {

class SingleMatchUI : public BaseSceneUI {
public:
    explicit SingleMatchUI(RoomModel model);

    /// The server decides the match, and may seat a room of another mode than the one tapped: the screen
    /// then shows that mode. An unknown mode changes nothing.
    void updateModel(RoomModel model);
    void updateCnt(int cnt);
    void updateImputedtime(int seconds);

    void addStage() override;
    void clear() override;

protected:
    void init() override;
    void initUI() override;
    void initUIEvent() override;

private:
    void showModel();
    void startCloudAnimate();
    void showMatchTime();
    void onFrame(const FrameRecord& frame);
    void onCancle();

    RoomModel gameModel_;
    double matchTime_ = 0;  // seconds since the screen opened
};

}  // namespace moonharbor
