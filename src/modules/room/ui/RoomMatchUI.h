// The banner across the display area while the room is matching again. It slides in by itself, counts the
// seconds waited, and leaves with a flourish when the next game begins.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

class Label;

class RoomMatchUI : public Control {
public:
    RoomMatchUI();

    /// Cuts the entry short if it is still playing. The banner removes itself at the end.
    void animationOut();

protected:
    void init() override;

private:
    void animationIn();
    void backgroundAnimationIn();
    void moonAnimationIn();
    void cloudAnimationIn();
    void cloudAnimation();
    void singleAnimationIn();

    void successAnimationIn();
    void cloudAnimationOut();
    void moonAnimationOut();
    void successAnimationOut();
    void backgroundAnimationOut();

    void onFrame(const FrameRecord& frame);

    DisplayObject& background_ = child<DisplayObject>("background");
    DisplayObject& moon_ = child<DisplayObject>("moon");
    DisplayObject& cloud_ = child<DisplayObject>("cloud");
    DisplayObject& success_ = child<DisplayObject>("success");
    Control& single_ = child("single");
    Label& tips_;
    double matchTime_ = 0;  // seconds since the waiting caption appeared
};

}  // namespace moonharbor
