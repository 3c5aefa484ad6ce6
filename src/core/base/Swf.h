// A movie: the first movement of a file's last armature, played by frame numbers from 0. It raises
// "playFrame" for every frame passed, and "playEnd" when it stops at the end of its range.
#pragma once

#include "core/base/Control.h"

namespace moonharbor {

namespace engine {
class ArmatureNode;
}

class Swf : public Control {
public:
    Swf(std::string movieName, const std::string& fileUrl);

    void play() { running_ = true; }
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    /// Stops there.
    void gotoFrame(int frame);
    int getCurrentFrame() const;
    int getFrameCount() const;

    void setRepeat(bool isRepeat) { repeat_ = isRepeat; }

    /// A range that is not within the movie, or not ascending, leaves the present one.
    void setRepeat(bool isRepeat, int repeatBegin, int repeatEnd);

    /// Mirrors the movie within its box.
    void setFlipX(bool flipped) override;

protected:
    void init() override;

private:
    void onFrameEvent(const FrameRecord& record);

    std::shared_ptr<engine::ArmatureNode> movie_;
    bool running_ = false;
    bool repeat_ = true;
    int rptBegin_ = 0;
    int rptEnd_ = 0;
    int preFrame_ = -1;
};

}  // namespace moonharbor
