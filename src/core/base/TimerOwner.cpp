/*
 * Keeps a list of timers and fires those due on a clock that advances by each frame's delay. A
 * pass works on a snapshot of the list, so callbacks may add, replace or delete timers while it
 * runs. Removal marks the entry as well as erasing it, and the pass skips marked entries.
 */
#include "core/base/TimerOwner.h"

#include <algorithm>

#include "engine/base/Contract.h"
#include "engine/scene/Scheduler.h"

namespace moonharbor {

namespace {

// Sixty frames of 1/60 s add up to a hair under one second.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

struct TimerOwner::Entry : TimerRecord {
    Callback callback;
    bool removed = false;  // for the snapshot of a pass under way
};

Timer TimerOwner::add(Callback callback, double interval, int maxTimes) {
    require(interval > 0, "a timer's interval must be greater than 0");
    require(maxTimes > 0 || maxTimes == kForever, "a timer's count must be greater than 0, or -1");
    // A callback without a key, unlike a method, replaces nothing, so adding it twice gives two
    // timers.
    if (const auto& key = callback.key())
        removeIf([&](const Entry& entry) { return entry.callback.key() == key; });
    return timers_.emplace_back(new Entry{{interval, maxTimes, timerNow_ + interval}, std::move(callback)});
}

void TimerOwner::delTimer(const Timer& timer) {
    removeIf([record = timer.lock()](const Entry& entry) { return &entry == record.get(); });
}

void TimerOwner::dropTimers() {
    removeIf([](const Entry&) { return true; });
    // Firing times are measured on this clock, so it can restart from 0 just because no timer is
    // left.
    timerNow_ = 0;
}

void TimerOwner::removeIf(const std::function<bool(const Entry&)>& matches) {
    std::erase_if(timers_, [&](const auto& entry) { return entry->removed = matches(*entry); });
}

void TimerOwner::onFrameCallBack(double delay) {
    // A listener may drop the last reference to this owner, which must last until the timers have
    // run.
    const auto self = hold();
    dispatchEvent(Event::Frame, {*this, delay});
    onTimerCallBack(delay);
}

double TimerOwner::secondsUntilFrameWork() const {
    double until =
        hasEventListeners(Event::Frame) ? secondsUntilFrameListenersWork() : engine::Scheduler::kNever;
    for (const auto& timer : timers_) {
        // A timer that is already late gives 0, not a negative wait.
        if (timer->maxTimes != 0) until = std::min(until, std::max(timer->nextCall - timerNow_, 0.));
    }
    return until;
}

void TimerOwner::onTimerCallBack(double delay) {
    timerNow_ += delay;
    const auto due = [this](const auto& timer) {
        return timer->maxTimes != 0 && timer->nextCall <= timerNow_ + kRoundingSlack;
    };
    if (std::ranges::none_of(timers_, due)) return;  // most frames: no pass to take a snapshot for

    // Finished timers leave by key after the pass, taking along one re-added in its own last firing.
    std::vector<MethodKey> finished;
    for (const auto& timer : std::vector(timers_)) {
        if (!alive()) return;
        if (timer->removed || !due(timer)) continue;
        // The next time counts from the planned one, not from now. With an interval of 1 s and a
        // clock that jumps to 3.5, the firings planned for 1, 2 and 3 come in three successive
        // frames.
        timer->nextCall += timer->interval;
        const std::optional<MethodKey>& key = timer->callback.key();
        // An endless timer goes from -1 to -2 and on down, so it does not meet the 0 that ends a
        // counted one.
        if (--timer->maxTimes == 0 && key) finished.push_back(*key);
        timer->callback(static_cast<const TimerRecord*>(timer.get()));
    }

    removeIf([&](const Entry& entry) {
        return entry.maxTimes == 0 || entry.callback.expired() ||
               std::find(finished.begin(), finished.end(), entry.callback.key()) != finished.end();
    });
}

}  // namespace moonharbor
