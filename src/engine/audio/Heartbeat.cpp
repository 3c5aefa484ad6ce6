#include "engine/audio/Heartbeat.h"

namespace moonharbor::engine {
namespace {

/// Half the time it takes to be stalled, so that a stall is told within 0.75 s of the last beat.
constexpr Heartbeat::Clock::duration kLookEvery = Heartbeat::kStalledAfter / 2;

}  // namespace

Heartbeat::Heartbeat(std::function<void()> onStalled)
    : onStalled_(std::move(onStalled)), looking_([this](const std::stop_token& stop) { look(stop); }) {}

// A stall is no beat since a look at least kStalledAfter ago: only looks can tell when beats came.
void Heartbeat::look(const std::stop_token& stop) {
    std::uint64_t seen = beats_.load(std::memory_order_relaxed);
    Clock::time_point lastChange = Clock::now();
    std::unique_lock lock(mutex_);
    while (!stopped_.wait_for(lock, stop, kLookEvery, [] { return false; }) && !stop.stop_requested()) {
        const std::uint64_t beats = beats_.load(std::memory_order_relaxed);
        const Clock::time_point now = Clock::now();
        if (beats != seen) {
            seen = beats;
            lastChange = now;
        } else if (now - lastChange >= kStalledAfter) {
            onStalled_();
            return;
        }
    }
}

}  // namespace moonharbor::engine
