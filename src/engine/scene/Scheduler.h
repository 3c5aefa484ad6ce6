// Timers on the frame clock that run whichever scene is current. A timer fires at most once a frame, and
// never in the frame step that set it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/base/Service.h"

namespace moonharbor::engine {

class Scheduler : public Service<Scheduler> {
public:
    /// Never 0, never reused.
    using Id = std::uint64_t;

    /// Repeats every `interval` seconds (0: every frame), passing the seconds since it last fired.
    Id schedule(std::function<void(double)> callback, double interval = 0);
    Id scheduleOnce(std::function<void()> callback, double delay = 0);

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
    };

    Id add(Timer timer);

    std::map<Id, std::shared_ptr<Timer>> timers_;
    Id lastId_ = 0;
};

}  // namespace moonharbor::engine
