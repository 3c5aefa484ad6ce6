// Tells when an output device has stopped asking for sound. Some sound servers drop a client's stream
// without a word when they restart, so SDL reports no removal and the device just falls silent; one that
// has not been called for half a second is taken for a lost one. beat() runs on the audio thread; a thread
// of its own looks at the beats a few times a second, so that the game's loop sleeps on while all is well,
// and calls onStalled once. It keeps real time, as the device does, whatever the frames' clock says.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace moonharbor::engine {

class Heartbeat {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStalledAfter = std::chrono::milliseconds(500);

    /// `onStalled` runs on the looking thread.
    explicit Heartbeat(std::function<void()> onStalled);
    Heartbeat(const Heartbeat&) = delete;
    Heartbeat& operator=(const Heartbeat&) = delete;

    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

private:
    void look(const std::stop_token& stop);

    std::function<void()> onStalled_;
    std::atomic<std::uint64_t> beats_ = 0;
    std::mutex mutex_;
    std::condition_variable_any stopped_;
    std::jthread looking_;  // last, so that it stops before the rest goes
};

}  // namespace moonharbor::engine
