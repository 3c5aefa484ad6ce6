// Plays the movements of an animation file's last armature, placed by the bones' origin. It raises
// "playFrame" in every frame of a movement and "playEnd" each time one reaches its end.
#pragma once

#include "core/base/Control.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/ArmatureNode.h"

namespace moonharbor {

class SkeletonClip : public Control {
public:
    /// `atlasFile` is the sheet of the pictures. It defaults to the ".atlas" beside the data file or, where
    /// there is none, to the sheet that the data names.
    SkeletonClip(std::string clipName, const std::string& dataFile,
                 std::optional<std::string> atlasFile = {});
    ~SkeletonClip() override;

    void setAnimation(const std::string& animation, bool loop = false);
    void setSkin(const std::string& skinName) { armature().setSkin(skinName); }
    void setFlipX(bool flipped) override { setScaleX(flipped ? -1 : 1); }

    /// The movement being played; null before the first.
    const engine::ArmatureData::Movement* getStates() const { return armature().getMovement(); }
    std::string actionName() const { return getStates() ? getStates()->name : ""; }
    bool isComplete() const { return armature().isComplete(); }

    void openEventListener();
    void closeEventListener();
    void clear() override;

    engine::ArmatureNode& armature() const { return nodeAs<engine::ArmatureNode>(); }

protected:
    void init() override { openEventListener(); }

private:
    void onFrameEvent();

    std::optional<engine::Scheduler::Id> timerId_;
    std::optional<double> lastTime_;
    int frame_ = 0;
    bool loop_ = false;
    bool playEnd_ = false;
    unsigned plays_ = 0;  // to notice an animation set by a listener
};

}  // namespace moonharbor
