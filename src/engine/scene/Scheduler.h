// Timers on the frame clock that run whichever scene is current. A timer fires at most once a frame, and
// never in the frame step that set it.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Service.h"

namespace moonharbor::engine {

class Scheduler : public Service<Scheduler> {
public:
    /// Never 0, never reused.
    using Id = std::uint64_t;

    /// Seconds until a poll has something to do, when only something else can give it work.
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    /// Repeats every `interval` seconds (0: every frame), passing the seconds since it last fired.
    Id schedule(std::function<void(double)> callback, double interval = 0);
    Id scheduleOnce(std::function<void()> callback, double delay = 0);

    /// Runs every frame that runs. `idleFor` answers for how many seconds from now `callback` would find
    /// nothing to do, so that the frame loop may sleep that long.
    Id schedulePoll(std::function<void(double)> callback, std::function<double()> idleFor);

    /// The same, for work that arrives on a descriptor, which `descriptor` answers (-1: none for now). The
    /// frame loop's sleep ends as soon as something can be read from it.
    Id schedulePoll(std::function<void(double)> callback, std::function<double()> idleFor,
                    std::function<int()> descriptor);

    /// Replaces `into` with the descriptors that the polls wait on.
    void collectDescriptors(std::vector<int>& into) const;

    /// Until a timer is next due, in seconds; 0 when one runs every frame, infinite when none is left.
    double secondsUntilDue() const;

    /// Harmless for a timer that is gone.
    void unschedule(Id id);
    void unscheduleAll();

    void step(double delay);

private:
    struct Timer {
        std::function<void(double)> callback;
        double interval = 0;
        bool repeats = true;
        double remaining = interval;
        double sinceFired = 0;
        std::function<double()> idleFor;  // empty: never idle
        std::function<int()> descriptor;  // empty: none
    };

    Id add(Timer timer);

    std::map<Id, std::shared_ptr<Timer>> timers_;
    Id lastId_ = 0;
};

}  // namespace moonharbor::engine
