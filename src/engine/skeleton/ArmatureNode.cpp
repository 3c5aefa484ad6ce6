/*
 * Plays an armature's movements on a tree of nodes: one node per bone below root_, with the bone's
 * displays as its children. Starting a movement schedules an update on root_, which calls advance;
 * that moves played_, counted in frames, has applyPose write the poses to the nodes, and then
 * calls the handlers. Handlers may start another movement or set the time, so both raise run_, and
 * advance compares it to drop what belongs to the earlier run.
 */
#include "engine/skeleton/ArmatureNode.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/SpriteNode.h"
#include "engine/skeleton/ArmatureCache.h"

namespace moonharbor::engine {
namespace {

using enum ArmatureData::Channel;

/// Forgives the rounding of a frame count summed from many steps.
constexpr double kSlack = 1e-6;

NodePtr makeDisplay(const ArmatureData::Display& display) {
    if (display.armature) {
        auto nested = std::make_shared<ArmatureNode>(display.armature);
        // Index 0 exists in a loaded armature, as loading refuses one without movements.
        nested->playWithIndex(0);
        return nested;
    }
    auto sprite = std::make_shared<SpriteNode>(display.frame);
    sprite->setAnchorPoint(display.anchor);
    return sprite;
}

// Takes the handler by value, so that one that replaces itself while it runs is not destroyed
// under its own feet.
template <class Handler, class Event>
void raise(Handler handler, const Event& event) {
    if (handler) Director::getInstance().guard([&] { handler(event); });
}

}  // namespace

ArmatureNode::ArmatureNode(const std::string& name) : ArmatureNode(ArmatureCache::getInstance().get(name)) {}

ArmatureNode::ArmatureNode(ArmatureDataPtr data) : data_(std::move(data)), root_(std::make_shared<Node>()) {
    setContentSize(data_->size);
    setAnchorPoint(data_->originAnchor());
    root_->setPosition(data_->origin);
    addChild(root_);

    // A bone's own pictures have z-order 0 and must lie under the child bones of that order.
    for (const ArmatureData::Bone& bone : data_->bones) {
        // Parents come earlier in the list, so the parent's node exists by now. Orders from 0 up
        // move by one, 0 to 1 and 3 to 4, while -1 stays and lies under the pictures.
        const auto node = std::make_shared<Node>();
        (bone.parent ? bones_[*bone.parent].node : root_)->addChild(node, bone.zOrder + (bone.zOrder >= 0));
        bones_.push_back({.node = node, .pose = bone.rest});
    }
    setSkin("");
}

void ArmatureNode::play(const std::string& movement, PlayOptions options) {
    const auto found = std::ranges::find(data_->movements, movement, &ArmatureData::Movement::name);
    require(found != data_->movements.end(), "no movement " + movement + " in " + data_->name);
    playWithIndex(static_cast<int>(found - data_->movements.begin()), options);
}

void ArmatureNode::playWithIndex(int index, PlayOptions options) {
    require(index >= 0 && index < std::ssize(data_->movements),
            "no movement " + std::to_string(index) + " in " + data_->name);
    const ArmatureData::Movement& next = data_->movements[index];
    // The first movement has no earlier one to blend from, so it starts at once.
    transition_ = movement_ ? options.transition.value_or(next.transition) : 0;
    loops_ = options.loop.value_or(next.loop);
    movement_ = &next;
    played_ = 0;
    paused_ = false;
    ++run_;
    // The pose last shown, even one in mid-blend, so interrupting a transition causes no jump.
    for (Bone& bone : bones_)
        bone.blendFrom = bone.pose;
    // Shows the start of the movement now and not only at the next update.
    applyPose();

    // On the root, which leaves this node's own update to its user.
    root_->scheduleUpdate([this](double delay) { advance(delay); });
}

void ArmatureNode::setSpeedScale(double speed) {
    // A negative speed stops the movement instead of running it backwards.
    speed_ = std::max(speed, 0.);
}

bool ArmatureNode::isComplete() const {
    return movement_ && played_ >= movement_->frames - kSlack;
}

void ArmatureNode::setTime(double seconds) {
    played_ = std::max(seconds, 0.) * data_->frameRate;
    transition_ = 0;
    // Stops the events of an advance from whose handler this was called. The frames skipped raise
    // no events of their own.
    ++run_;
    applyPose();
}

int ArmatureNode::getCurrentFrame() const {
    // At the end of 30 frames the position is 30, but the last frame is 29. The slack makes
    // 11.9999999 count as frame 12.
    return movement_ ? std::min(static_cast<int>(position() + kSlack), movement_->frames - 1) : 0;
}

void ArmatureNode::gotoAndPause(double frame) {
    setTime(frame / data_->frameRate);
    pause();
}

// Needs a movement. In a loop of 30 frames, 59.9999999 counts as the start of the third round, not
// as the end of the second.
double ArmatureNode::position() const {
    const double length = movement_->frames;
    return loops_ ? std::fmod(played_ + kSlack, length) : std::min(played_, length);
}

void ArmatureNode::advance(double delay) {
    if (!isPlaying()) return;
    // A handler may drop the last other owner of this node.
    const NodePtr keepAlive = shared_from_this();
    const double length = movement_->frames;
    const double from = played_;
    played_ += delay * speed_ * data_->frameRate;
    if (!loops_) played_ = std::min(played_, length);
    applyPose();

    const unsigned run = run_;
    // Compares the rounds completed before and after: in 30 frames, a step from 28 to 31 goes from
    // 0 to 1. It is worked out before the events, whose handlers may change the movement.
    const bool ended = std::floor((played_ + kSlack) / length) > std::floor((from + kSlack) / length);
    raiseEvents(from, played_);
    if (ended && run == run_)
        raise(onMovement_, loops_ ? MovementEvent::LoopComplete : MovementEvent::Complete);
}

void ArmatureNode::raiseEvents(double from, double to) {
    const unsigned run = run_;
    const double length = movement_->frames;
    for (const ArmatureData::Event& event : movement_->events) {
        // The event's first occurrence at or after `from`. For frame 5 of 30, a step from 28 to 36
        // gives 35, which is raised. `to` is left out, so an event on the border between two steps
        // is raised once, by the later step.
        const double next = event.frame + std::ceil((from - event.frame) / length) * length;
        if (next < to && run == run_) raise(onEvent_, event.name);
    }
}

void ArmatureNode::applyPose() {
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        auto& [node, displays, pose, blendFrom] = bones_[index];
        // Before any movement is played, the pose stays at the bone's rest.
        if (movement_) pose = data_->poseAt(*movement_, index, static_cast<float>(position()));
        // After 4 frames of a transition of 10, the pose is 60% old and 40% new, while the new
        // movement already runs. A transition of 0 does not get here, so nothing is divided by
        // zero.
        if (played_ < transition_) {
            for (std::size_t channel = 0; channel < kDisplay; ++channel) {
                pose[channel] =
                    std::lerp(blendFrom[channel], pose[channel], static_cast<float>(played_ / transition_));
            }
        }
        node->setPosition({pose[kX], pose[kY]});
        node->setRotation(pose[kRotation]);
        node->setScale({pose[kScaleX], pose[kScaleY]});
        // Clamped first, since a value beyond 255 would wrap round in eight bits.
        node->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(pose[kOpacity], 0.f, 255.f))));
        for (std::size_t i = 0; i < displays.size(); ++i) {
            // Shows the display whose index equals the value; one that matches none, such as -1,
            // hides them all.
            if (displays[i]) displays[i]->setVisible(static_cast<float>(i) == pose[kDisplay]);
        }
    }
}

std::size_t ArmatureNode::indexOf(const std::string& bone) const {
    const std::optional<std::size_t> index = data_->findBone(bone);
    if (!index) fail("no bone " + bone + " in " + data_->name);
    return *index;
}

Node& ArmatureNode::getBone(const std::string& bone) const {
    return *bones_[indexOf(bone)].node;
}

// Puts a display in a slot, or empties it when given null. Slots skipped when the list grows stay
// null, which applyPose and getDisplays allow for.
void ArmatureNode::attach(Bone& bone, std::size_t index, NodePtr display) {
    if (index >= bone.displays.size()) bone.displays.resize(index + 1);
    // The old display leaves before the new one is added, so putting the same node in again works.
    if (const NodePtr previous = std::exchange(bone.displays[index], display)) previous->removeFromParent();
    if (display) bone.node->addChild(std::move(display), 0);
}

void ArmatureNode::setBoneDisplay(const std::string& bone, int index, NodePtr display) {
    require(index >= 0, "a display index cannot be negative");
    attach(bones_[indexOf(bone)], index, std::move(display));
    // Gives the new display its visibility: it shows only if the pose selects its index.
    applyPose();
}

std::vector<NodePtr> ArmatureNode::getDisplays() const {
    std::vector<NodePtr> displays;
    for (const Bone& bone : bones_)
        displays.insert(displays.end(), bone.displays.begin(), bone.displays.end());
    std::erase(displays, nullptr);
    return displays;
}

void ArmatureNode::setSkin(const std::string& skin) {
    require(skin.empty() || data_->skins.contains(skin), "no skin " + skin + " in " + data_->name);
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        // Bones that the skin does not mention go back to their own displays.
        const bool replaced = !skin.empty() && data_->skins.at(skin).contains(index);
        const auto& displays = replaced ? data_->skins.at(skin).at(index) : data_->bones[index].displays;
        Bone& bone = bones_[index];
        // Runs over the longer list, so that displays left from the previous skin, or set by
        // setBoneDisplay, are removed as well.
        for (std::size_t i = 0; i < std::max(displays.size(), bone.displays.size()); ++i) {
            attach(bone, i, i < displays.size() ? makeDisplay(displays[i]) : nullptr);
        }
    }
    applyPose();
}

}  // namespace moonharbor::engine
