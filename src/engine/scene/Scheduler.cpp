/*
 * Keeps timers in a map by id and, at each step, counts down their remaining time and runs the
 * callbacks of those that are due. Repeating, one-shot and poll timers all go through add and
 * differ in the fields they fill in. Callbacks may add or remove timers while a step runs, because
 * step walks a snapshot that shares ownership of them. Between steps, secondsUntilDue and
 * collectDescriptors tell how long a caller may sleep and what may wake it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"

namespace moonharbor::engine {
namespace {

/// Forgives the rounding of a time summed from many frames.
constexpr double kDue = 1e-6;

}  // namespace

Scheduler::Id Scheduler::schedule(std::function<void(double)> callback, double interval) {
    require(callback != nullptr, "schedule: no function");
    // The remaining time is not given, so it starts at the interval: a new timer waits one full
    // interval before it first fires.
    return add({std::move(callback), interval, true});
}

Scheduler::Id Scheduler::scheduleOnce(std::function<void()> callback, double delay) {
    require(callback != nullptr, "scheduleOnce: no function");
    return add({[callback = std::move(callback)](double) { callback(); }, delay, false});
}

Scheduler::Id Scheduler::schedulePoll(std::function<void(double)> callback, std::function<double()> idleFor) {
    require(callback != nullptr && idleFor != nullptr, "schedulePoll: no function");
    // With interval 0 and repeats left true, a poll is due at every step, whatever idleFor
    // answers.
    return add({.callback = std::move(callback), .idleFor = std::move(idleFor)});
}

Scheduler::Id Scheduler::schedulePoll(std::function<void(double)> callback, std::function<double()> idleFor,
                                      std::function<int()> descriptor) {
    require(callback != nullptr && idleFor != nullptr && descriptor != nullptr, "schedulePoll: no function");
    return add({.callback = std::move(callback),
                .idleFor = std::move(idleFor),
                .descriptor = std::move(descriptor)});
}

void Scheduler::collectDescriptors(std::vector<int>& into) const {
    into.clear();
    for (const auto& [id, timer] : timers_) {
        if (const int descriptor = timer->descriptor ? timer->descriptor() : -1; descriptor >= 0)
            into.push_back(descriptor);
    }
}

double Scheduler::secondsUntilDue() const {
    double until = kNever;
    for (const auto& [id, timer] : timers_)
        until = std::min(until, timer->idleFor ? timer->idleFor() : std::max(timer->remaining, 0.));
    return until;
}

Scheduler::Id Scheduler::add(Timer timer) {
    timers_.emplace(++lastId_, std::make_shared<Timer>(std::move(timer)));
    return lastId_;
}

// A callback's captures may unschedule other timers as they die, so both let go only after the map is whole.
void Scheduler::unschedule(Id id) {
    const auto removed = timers_.extract(id);
}

void Scheduler::unscheduleAll() {
    const auto removed = std::exchange(timers_, {});
}

void Scheduler::step(double delay) {
    const std::vector<std::pair<Id, std::shared_ptr<Timer>>> snapshot(timers_.begin(), timers_.end());
    for (const auto& [id, timer] : snapshot) {
        timer->sinceFired += delay;
        timer->remaining -= delay;
        // An earlier callback in this same step may have unscheduled this timer.
        if (timer->remaining > kDue || !timers_.contains(id)) continue;

        // The rhythm is kept across uneven frames, but firings missed in a stall are not made up for.
        timer->remaining += timer->interval;
        // With interval 0.5, an overshoot of 0.1 leaves 0.4 to wait; one of 2 would leave -1.5, so
        // a full 0.5 is set.
        if (timer->remaining <= 0) timer->remaining = timer->interval;
        // Once removed, the timer lives on in the snapshot until its callback has run.
        if (!timer->repeats) unschedule(id);
        Director::getInstance().guard([&due = *timer] { due.callback(std::exchange(due.sinceFired, 0)); });
    }
}

}  // namespace moonharbor::engine
