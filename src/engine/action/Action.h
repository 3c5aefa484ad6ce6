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

    /// Seconds from a started run's elapsed time in which seeking it would change nothing that is drawn.
    using Quiet = std::function<double(const Playback&)>;

    /// A negative duration counts as 0. Without `quiet`, a run may change something in every frame.
    Action(double seconds, Start start, Quiet quiet = nullptr)
        : duration_(seconds > 0 ? seconds : 0), start_(std::move(start)), quiet_(std::move(quiet)) {}

    double getDuration() const { return duration_; }
    Seek start(Playback& playback) const { return start_(playback); }
    double quietFor(const Playback& playback) const { return quiet_ ? quiet_(playback) : 0; }

    /// Forgives the rounding of a time summed from many frames.
    bool isOverAt(double seconds) const { return seconds >= duration_ - 1e-6; }

private:
    double duration_;
    Start start_;
    Quiet quiet_;
};

class Playback {
public:
    Playback(Node& node, ActionPtr action) : node_(node), action_(std::move(action)) {}

    Node& node() const { return node_; }
    const ActionPtr& action() const { return action_; }

    /// The caller keeps the node and the playback alive, since callbacks may drop both. True when it is over.
    bool advance(double delay);
    double getElapsed() const { return elapsed_; }

    /// Seconds from now in which advancing would change nothing; 0 before the run starts, and never past
    /// its end, where it has to be advanced to finish.
    double quietFor() const;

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
