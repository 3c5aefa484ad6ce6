// Plays a skeletal animation. Its content size is the armature's, and it is anchored at the bones' origin.
// Like an action, a movement advances only in the running scene and ends when the node is cleaned up.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/skeleton/ArmatureData.h"

namespace moonharbor::engine {

/// What is absent is taken from the movement's data.
struct PlayOptions {
    std::optional<int> transition;  // frames over which the movement blends in
    std::optional<bool> loop;
};

enum class MovementEvent { Complete, LoopComplete };

class ArmatureNode : public Node {
public:
    /// The armature of that name in the ArmatureCache.
    explicit ArmatureNode(const std::string& name);
    explicit ArmatureNode(ArmatureDataPtr data);

    const ArmatureData& getData() const { return *data_; }

    /// Throws with the name or index of a movement that the armature lacks. Indices count from 0.
    void play(const std::string& movement, PlayOptions options = {});
    void playWithIndex(int index, PlayOptions options = {});
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPlaying() const { return movement_ && !paused_ && (loops_ || !isComplete()); }
    void setSpeedScale(double speed);

    /// Null before the first play.
    const ArmatureData::Movement* getMovement() const { return movement_; }

    /// Whether the movement has reached its end at least once.
    bool isComplete() const;

    /// Seconds of the movement played, counting on through its loops. Setting it raises no events.
    double getTime() const { return played_ / data_->frameRate; }
    void setTime(double seconds);

    /// Frames count from 0.
    int getCurrentFrame() const;
    int getTotalFrames() const { return movement_ ? movement_->frames : 0; }
    void gotoAndPause(double frame);

    /// A handler may play another movement or remove the node.
    void setMovementHandler(std::function<void(MovementEvent)> handler) { onMovement_ = std::move(handler); }
    void setFrameEventHandler(std::function<void(const std::string&)> handler) {
        onEvent_ = std::move(handler);
    }

    /// Makes `display` the bone's picture number `index`, from 0, in place of the one it had.
    void setBoneDisplay(const std::string& bone, int index, NodePtr display);

    /// The node that a bone moves; its children move with it.
    Node& getBone(const std::string& bone) const;

    /// Every picture and nested armature on the bones, shown or not.
    std::vector<NodePtr> getDisplays() const;

    /// An empty name gives the bones their own displays back.
    void setSkin(const std::string& skin);

private:
    struct Bone {
        NodePtr node;
        std::vector<NodePtr> displays;  // may have gaps
        ArmatureData::Pose pose;
        ArmatureData::Pose blendFrom;
    };

    std::size_t indexOf(const std::string& bone) const;
    void attach(Bone& bone, std::size_t index, NodePtr display);
    void advance(double delay);
    void raiseEvents(double from, double to);
    double position() const;
    void applyPose();

    ArmatureDataPtr data_;
    NodePtr root_;
    std::vector<Bone> bones_;
    std::function<void(MovementEvent)> onMovement_;
    std::function<void(const std::string&)> onEvent_;

    const ArmatureData::Movement* movement_ = nullptr;
    double played_ = 0;  // frames
    double transition_ = 0;
    double speed_ = 1;
    unsigned run_ = 0;  // counts plays and jumps, to notice one made by a handler
    bool loops_ = false;
    bool paused_ = false;
};

}  // namespace moonharbor::engine
