// An action describes a change to a node over time. It never changes itself, so one action may run on
// several nodes and any number of times; a Playback is one such run.
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/Node.h"

namespace moonharbor::engine {

class Action {
public:
    /// Brings a run to so many seconds after its start; the last call gets exactly the duration.
    using Seek = std::function<void(double)>;

    /// Notes what a run starts from, at the moment it starts.
    using Start = std::function<Seek(Playback&)>;

    /// A negative duration counts as 0.
    Action(double seconds, Start start) : duration_(seconds > 0 ? seconds : 0), start_(std::move(start)) {}

    double getDuration() const { return duration_; }
    Seek start(Playback& playback) const { return start_(playback); }

    /// Forgives the rounding of a time summed from many frames.
    bool isOverAt(double seconds) const { return seconds >= duration_ - 1e-6; }

private:
    double duration_;
    Start start_;
};

class Playback {
public:
    Playback(Node& node, ActionPtr action) : node_(node), action_(std::move(action)) {}

    Node& node() const { return node_; }
    const ActionPtr& action() const { return action_; }

    /// The caller keeps the node and the playback alive, since callbacks may drop both. True when it is over.
    bool advance(double delay);

    /// Once stopped, the rest of the action is skipped, even within the current frame.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }

private:
    Node& node_;
    ActionPtr action_;
    Action::Seek seek_;
    double elapsed_ = 0;
    bool stopped_ = false;
};

}  // namespace moonharbor::engine
