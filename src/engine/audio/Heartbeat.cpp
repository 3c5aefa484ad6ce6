#include "engine/audio/Heartbeat.h"

#include <algorithm>

namespace moonharbor::engine {

bool Heartbeat::hasStopped(Clock::time_point now) {
    const std::uint64_t beats = beats_.load(std::memory_order_relaxed);
    if (beats != seen_) {
        seen_ = beats;
        lastSeen_ = now;
        return false;
    }
    return now - lastSeen_ >= kStalledAfter;
}

double Heartbeat::secondsToLook(Clock::time_point now) const {
    return std::max(std::chrono::duration<double>(lastSeen_ + kStalledAfter - now).count(), 0.);
}

}  // namespace moonharbor::engine
