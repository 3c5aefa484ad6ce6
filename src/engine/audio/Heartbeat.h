// Tells an output device that has stopped asking for sound. Some sound servers drop a client's stream
// without a word when they restart, so SDL reports no removal and the device just falls silent; one that
// has not been called for half a second is treated as gone. beat() runs on the audio thread, the rest on
// the game's. It keeps real time, as the device does, whatever the frames' clock says.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace moonharbor::engine {

class Heartbeat {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStalledAfter = std::chrono::milliseconds(500);

    explicit Heartbeat(Clock::time_point now) : lastSeen_(now) {}

    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

    /// Whether no beat has come since a look at least kStalledAfter ago. Only looks can tell, so a device
    /// is found stalled no sooner than the second look that spans that long.
    bool hasStopped(Clock::time_point now);

    /// Seconds until a look could first find it stalled.
    double secondsToLook(Clock::time_point now) const;

private:
    std::atomic<std::uint64_t> beats_ = 0;
    std::uint64_t seen_ = 0;
    Clock::time_point lastSeen_;  // when a look last found beats that the one before had not
};

}  // namespace moonharbor::engine
