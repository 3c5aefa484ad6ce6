#include "MachineWatch.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include <pthread.h>
#include <sched.h>

namespace moonharbor::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto kPeriod = 5ms;
constexpr auto kStall = 5ms;
/// Mouth to ear is within 100 ms; a stall delays what it touches by a little more than itself.
constexpr auto kReach = 200ms;
/// A stall began at most a period before it was seen, and a disturbance is found in 10 ms windows.
constexpr auto kBefore = kPeriod + 10ms;

/// The steady clock is the monotonic one, on which clock_nanosleep() waits.
timespec toTimespec(MachineWatch::Clock::time_point moment) {
    const auto since = moment.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    return {.tv_sec = static_cast<time_t>(seconds.count()),
            .tv_nsec = static_cast<long>(std::chrono::nanoseconds(since - seconds).count())};
}

}  // namespace

MachineWatch::MachineWatch() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int core = 0; core < cores; ++core)
        threads_.emplace_back([this, core](const std::stop_token& stop) { watch(core, stop); });
}

MachineWatch::~MachineWatch() {
    threads_.clear();
}

bool MachineWatch::watched() const {
    const std::lock_guard lock(mutex_);
    return watched_;
}

std::vector<MachineWatch::Stall> MachineWatch::stalls() const {
    const std::lock_guard lock(mutex_);
    return watched_ ? stalls_ : std::vector<Stall>{};
}

bool MachineWatch::follows(const std::vector<Stall>& stalls, Clock::time_point disturbed) {
    return std::ranges::any_of(stalls, [&](const Stall& stall) {
        return disturbed >= stall.due - kBefore && disturbed <= stall.woke + kReach;
    });
}

MachineWatch::Clock::duration MachineWatch::reachOf(std::vector<Stall> stalls) {
    std::ranges::sort(stalls, {}, &Stall::due);
    Clock::duration covered{};
    std::optional<Clock::time_point> coveredTo;
    for (const Stall& stall : stalls) {
        const Clock::time_point from = std::max(stall.due - kBefore, coveredTo.value_or(stall.due - kBefore));
        const Clock::time_point to = stall.woke + kReach;
        if (to > from) covered += to - from;
        coveredTo = std::max(to, coveredTo.value_or(to));
    }
    return covered;
}

void MachineWatch::watch(int core, const std::stop_token& stop) {
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(core, &only);
    // The lowest real-time priority is above every ordinary thread, and below the sound servers' own.
    const sched_param priority{.sched_priority = 1};
    if (pthread_setaffinity_np(pthread_self(), sizeof only, &only) != 0 ||
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) != 0) {
        const std::lock_guard lock(mutex_);
        watched_ = false;
        return;
    }
    for (Clock::time_point due = Clock::now() + kPeriod; !stop.stop_requested(); due += kPeriod) {
        const timespec until = toTimespec(due);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
        }
        const Clock::time_point woke = Clock::now();
        if (woke - due < kStall) continue;
        {
            const std::lock_guard lock(mutex_);
            stalls_.push_back({.due = due, .woke = woke});
        }
        due = woke;
    }
}

}  // namespace moonharbor::bench
