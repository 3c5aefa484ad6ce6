// Everything that the sound server's lab plays, as it plays it, from now until the recording or the server
// ends: every microphone's feed and every speaker's output in one stream, frame for frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

#include "Process.h"
#include "Signal.h"
#include "SoundServer.h"

namespace moonharbor::bench {

class Recording {
public:
    using Clock = std::chrono::steady_clock;

    explicit Recording(const SoundServer& server);
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
    ~Recording();

    std::size_t frames() const;

    /// Waits until that frame has been recorded, or the recording has ended; throws after some seconds.
    void awaitFrame(std::size_t frame) const;

    /// One channel's frames from `begin` up to `end` or as many as there are.
    Pcm channel(int channel, std::size_t begin, std::size_t end) const;

    /// The frame that the server played at that moment, and the moment at which it played a frame.
    std::size_t frameAt(Clock::time_point moment) const;
    Clock::time_point timeOf(std::size_t frame) const;

private:
    void read();

    Process recorder_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    // The moment of frame 0. Each piece arrives after the server played it, so the earliest that every
    // piece allows is the nearest: the recorder's delays only ever push it later.
    Clock::time_point start_ = Clock::time_point::max();
    bool ended_ = false;
    std::thread reader_;
};

}  // namespace moonharbor::bench
