// The frame event and the timers of one owner, a display object or the stage, on that owner's own clock.
#pragma once

#include <memory>
#include <vector>

#include "core/base/Event.h"

namespace moonharbor {

struct TimerRecord {
    double interval = 0;  // seconds
    int maxTimes = 0;     // firings left; an endless timer counts on down from -1
    double nextCall = 0;  // on the owner's clock
};

/// Expires when the timer has run out or was deleted or replaced.
using Timer = std::weak_ptr<const TimerRecord>;

inline constexpr int kForever = -1;

class TimerOwner : public EventDispatcher {
public:
    /// `function` is a method of `listener` or a closure; it takes the TimerRecord or nothing. Adding a
    /// method again replaces its timer. A timer fires at most once a frame, and catches up when late.
    template <class Function, class Listener = Tracked>
    Timer addTimer(Function function, double interval, int maxTimes, Listener* listener = nullptr) {
        return add(Callback::of<TimerRecord>(std::move(function), listener), interval, maxTimes);
    }

    void delTimer(const Timer& timer);

    /// Until a frame would do anything: 0 while "frame" has listeners with work or a timer is late, infinite
    /// without either.
    double secondsUntilFrameWork() const;

protected:
    /// Seconds in which this owner's own "frame" listeners would do nothing; 0 unless it knows better.
    virtual double secondsUntilFrameListenersWork() const { return 0; }

    /// Raises "frame", then runs the timers.
    void onFrameCallBack(double delay);
    void dropTimers();

private:
    struct Entry;

    Timer add(Callback callback, double interval, int maxTimes);
    void onTimerCallBack(double delay);
    void removeIf(const std::function<bool(const Entry&)>& matches);

    std::vector<std::shared_ptr<Entry>> timers_;
    double timerNow_ = 0;
};

}  // namespace moonharbor
